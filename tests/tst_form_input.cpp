// Input that the window system delivers while the program is busy: during a
// match, and in the batch that closes the verdict box. Clicks and the
// window's shortcuts alike wait until the running handler has returned.
#include "FormControls.h"
#include "FormProbes.h"
#include "QueuedInput.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

class TestFormInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputDuringMatchWaits_data();
    void inputDuringMatchWaits();
    void inputAfterVerdictActsOnNothing();
    void shortcutAfterVerdictWaits_data();
    void shortcutAfterVerdictWaits();
    void hintWaitsForTheMatch();
    void doubleClickPicksOnce_data();
    void doubleClickPicksOnce();

private:
    // Queues the input a row names: "click New players" or a key sequence.
    void queueInput(const QString &input);
    // Calls `acted` when the input a row names takes effect: "New  players" or
    // "Start over" is pressed, or the window closes.
    void watchAction(const QString &input, std::function<void()> acted);

    TForm1 *m_form = nullptr;
};

void TestFormInput::init()
{
    m_form = new TForm1;
    showForm(*m_form);
}

void TestFormInput::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void TestFormInput::queueInput(const QString &input)
{
    if (input == QLatin1String("click New players"))
        queueClick(NewBtn(*m_form), NewBtn(*m_form)->rect().center());
    else
        queueKey(m_form, QKeySequence(input));
}

void TestFormInput::watchAction(const QString &input, std::function<void()> acted)
{
    if (input == QLatin1String("Ctrl+Q")) {
        new CloseWatch(m_form, std::move(acted));
        return;
    }
    QPushButton *button = input == QLatin1String("F5") ? RestartBtn(*m_form) : NewBtn(*m_form);
    connect(button, &QPushButton::pressed, this, std::move(acted));
}

void TestFormInput::inputDuringMatchWaits_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("click on New players") << "click New players";
    QTest::newRow("Ctrl+N") << "Ctrl+N";
    QTest::newRow("F5") << "F5";
    QTest::newRow("Ctrl+Q") << "Ctrl+Q";
}

void TestFormInput::inputDuringMatchWaits()
{
    // Input that reaches the window system while a match runs is delivered
    // after the match, so the result stays on its own puzzle.
    QFETCH(QString, input);
    bool queued = false;
    int actedInside = 0;
    int actedAfter = 0;
    std::function<void()> queueDuringMatch = [&] {
        if (m_form->puzzle().pick2() == -1) { // the match has not started yet
            QTimer::singleShot(0, this, queueDuringMatch);
            return;
        }
        queueInput(input);
        queued = true;
    };
    QTimer::singleShot(0, this, queueDuringMatch);
    watchAction(input, [&] { ++(m_form->puzzle().pick2() != -1 ? actedInside : actedAfter); });

    const auto strength = m_form->puzzle().strength();
    const bool aWins = strength[0] > strength[1];
    playMatch(*m_form, 0, 1);
    QVERIFY(queued);
    QCOMPARE(actedInside, 0);
    QCOMPARE(ListBox1(*m_form)->count(), 1);
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("1"));
    QCOMPARE(gridRow(StringGrid3(*m_form)).mid(0, 2),
        aWins ? QStringList({"A", "B"}) : QStringList({"B", "A"}));

    // Then the input acts, once. A click's press and release go on in turns of
    // their own: the press is counted, the release clicks the button.
    QTRY_COMPARE(actedAfter, 1);
    QTRY_VERIFY(!m_form->platform().inputWaits());
    if (input == QLatin1String("Ctrl+Q")) {
        QVERIFY(!m_form->isVisible());
        QCOMPARE(ListBox1(*m_form)->count(), 1);
        return;
    }
    QCOMPARE(ListBox1(*m_form)->count(), 0);
    QCOMPARE(gridRow(StringGrid3(*m_form)), QStringList(8, QStringLiteral(" ")));
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("0"));
    if (input == QLatin1String("F5"))
        QCOMPARE(m_form->puzzle().strength(), strength); // the same players
}

void TestFormInput::inputAfterVerdictActsOnNothing()
{
    // A pick that the window system delivers right behind the click on OK, in
    // the same batch, was aimed at the finished board: it acts on nothing,
    // neither there nor on the new puzzle.
    int boxes = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        if (++boxes > 1) {
            box->done(QMessageBox::Ok); // a second verdict is the fault; don't hang on it
            return;
        }
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        queueClick(ok, ok->rect().center());
        queueClick(PlayerGrid1(*m_form), PlayerGrid1(*m_form)->CellRect(0, 0).center());
        queueClick(PlayerGrid2(*m_form), PlayerGrid2(*m_form)->CellRect(1, 0).center());
    });
    closer.start(1);

    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // "A" strongest
    for (int p = 0; p < 7; ++p)
        playMatch(*m_form, p, p + 1);
    QTRY_COMPARE(boxes, 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(!m_form->platform().inputWaits());
    QCoreApplication::processEvents();
    QCOMPARE(boxes, 1);
    QVERIFY(!m_form->puzzle().rankingDone());
    QCOMPARE(ListBox1(*m_form)->count(), 0);
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("0"));
    QCOMPARE(m_form->puzzle().pick1(), -1);
    QCOMPARE(m_form->puzzle().pick2(), -1);
}

void TestFormInput::shortcutAfterVerdictWaits_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("acts");
    QTest::newRow("Ctrl+N") << "Ctrl+N" << false;
    QTest::newRow("F5") << "F5" << false;
    QTest::newRow("Ctrl+Q") << "Ctrl+Q" << true;
}

void TestFormInput::shortcutAfterVerdictWaits()
{
    // A shortcut that the window system delivers right behind the click on
    // OK, once a window manager has handed the focus back to the window, never
    // acts from inside the handler that showed the box. A request to quit acts
    // once that handler has returned; the rest was aimed at the finished board
    // and acts on nothing.
    QFETCH(QString, input);
    QFETCH(bool, acts);
    QPointer<QMessageBox> verdict;
    bool shown = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == verdict)
            return;
        if (verdict) { // a second verdict is the fault; don't hang on it
            box->done(QMessageBox::Ok);
            return;
        }
        verdict = box;
        shown = true;
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        queueClick(ok, ok->rect().center());
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::AsynchronousDelivery>(
            m_form->windowHandle());
        queueKey(m_form, QKeySequence(input));
    });
    closer.start(1);
    int actedInside = 0;
    int actedAfter = 0;
    watchAction(input, [&] { ++(verdict ? actedInside : actedAfter); });

    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // "A" strongest
    for (int p = 0; p < 7; ++p)
        playMatch(*m_form, p, p + 1);
    QTRY_VERIFY(shown);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(!m_form->platform().inputWaits());
    QCoreApplication::processEvents();
    QCOMPARE(actedInside, 0);
    QCOMPARE(actedAfter, acts ? 1 : 0);
    if (input != QLatin1String("Ctrl+Q"))
        QCOMPARE(ListBox1(*m_form)->count(), 0);
    QVERIFY(!m_form->puzzle().rankingDone());
}

void TestFormInput::hintWaitsForTheMatch()
{
    // H pressed during a match shows the hint once the match is over, with
    // its result counted.
    auto *panel = StatusBar1(*m_form)->findChild<QLabel *>(QStringLiteral("CreditPanel"));
    std::function<void()> queueDuringMatch = [&] {
        if (m_form->puzzle().pick2() == -1) {
            QTimer::singleShot(0, this, queueDuringMatch);
            return;
        }
        queueKey(m_form, QKeySequence(Qt::Key_H));
    };
    QTimer::singleShot(0, this, queueDuringMatch);
    playMatch(*m_form, 0, 1);
    QTRY_COMPARE(panel->text(),
        QStringLiteral("20160 rankings are still possible: best play needs at most 15 more "
                       "matches. Try C against D."));
    QCOMPARE(m_form->puzzle().matchCount(), 1);
}

void TestFormInput::doubleClickPicksOnce_data()
{
    // Each gesture on the player rows, a second after the one before: "double
    // 2B" double-clicks B in row 2; "click 1C" clicks C in row 1; "edges 1C 1D"
    // clicks the last pixel of C and then, at once, the first of D, three
    // pixels apart, which Qt counts as a double click.
    QTest::addColumn<QStringList>("gestures");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("pick1");
    QTest::addColumn<int>("pick2");

    const QString ab = QStringLiteral("Match 1: Player A over Player B");
    QTest::newRow("double clicks on A, B, C and D")
        << QStringList {"double 1A", "double 2B", "double 1C", "double 2D"}
        << QStringList {ab, "Match 2: Player C over Player D"} << -1 << -1;
    QTest::newRow("a double click that plays a match")
        << QStringList {"click 1A", "double 2B"} << QStringList {ab} << -1 << -1;
    QTest::newRow("a double click on a pick")
        << QStringList {"double 1A", "click 2B"} << QStringList {ab} << -1 << -1;
    QTest::newRow("quick clicks either side of a line")
        << QStringList {"edges 1C 1D"} << QStringList {} << 3 << -1;
    QTest::newRow("a second click on the same cell, later")
        << QStringList {"click 1A", "click 2B", "click 2B"} << QStringList {ab} << -1 << 1;
    QTest::newRow("a click during the match waits for it")
        << QStringList {"click 1A", "click 2B", "click 1C"} << QStringList {ab} << 2 << -1;
}

void TestFormInput::doubleClickPicksOnce()
{
    // The window system delivers a double click as press, release, double
    // click, release: the second press on the same cell picks nothing, even
    // when the first has played a match meanwhile.
    QFETCH(QStringList, gestures);
    QFETCH(QStringList, log);
    QFETCH(int, pick1);
    QFETCH(int, pick2);
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // "A" strongest

    // Far ahead of any time stamp Qt has seen, so no earlier press pairs with these.
    ulong time = 1'000'000'000;
    const auto cell = [this](const QString &where) {
        StringGrid *grid = where[0] == u'1' ? PlayerGrid1(*m_form) : PlayerGrid2(*m_form);
        return std::pair(grid, grid->CellRect(where[1].unicode() - 'A', 0));
    };
    for (const QString &gesture : gestures) {
        const QStringList words = gesture.split(u' ');
        const auto [grid, rect] = cell(words[1]);
        if (words[0] == QLatin1String("double")) {
            queueClick(grid, rect.center(), time);
            queueClick(grid, rect.center(), time + 100);
        } else if (words[0] == QLatin1String("edges")) {
            const auto [next, nextRect] = cell(words[2]);
            queueClick(grid, QPoint(rect.right(), rect.center().y()), time);
            queueClick(next, QPoint(nextRect.left(), nextRect.center().y()), time + 100);
        } else {
            queueClick(grid, rect.center(), time);
        }
        time += 1000;
    }
    QWindowSystemInterface::flushWindowSystemEvents();
    // What waited for a match goes on over the next turns of the event loop.
    QTRY_VERIFY(!m_form->platform().inputWaits());

    QStringList shown;
    for (int i = 0; i < ListBox1(*m_form)->count(); ++i)
        shown << ListBox1(*m_form)->item(i)->text();
    QCOMPARE(shown, log);
    QCOMPARE(m_form->puzzle().pick1(), pick1);
    QCOMPARE(m_form->puzzle().pick2(), pick2);
}

QTEST_MAIN(TestFormInput)
#include "tst_form_input.moc"
