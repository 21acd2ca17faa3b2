// Input while a match is played: the window takes it as it comes and keeps
// painting, and what it asks for waits, in order, until the match is over.
// A close among it goes first. A shortcut held down asks once.
#include "FormControls.h"
#include "FormProbes.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include "KnownResultsWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

class TestFormInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestsWaitForTheMatch_data();
    void requestsWaitForTheMatch();
    void requestsRunInOrder();
    void closeBehindBacklog_data();
    void closeBehindBacklog();
    void doubleClickPicksOnce_data();
    void doubleClickPicksOnce();
    void heldShortcutActsOnce_data();
    void heldShortcutActsOnce();

private:
    // Makes the request a row names: a click on a button or a player, a key
    // sequence, or "close", the window system's request to close the window.
    void ask(const QString &input);
    // Holds a key down as the window system hands it to the window: its press,
    // `repeats` presses the keyboard repeats, and its release.
    void hold(const QKeySequence &keys, int repeats);
    QLabel *hintPanel() const
    {
        return StatusBar1(*m_form)->findChild<QLabel *>(QStringLiteral("CreditPanel"));
    }

    TForm1 *m_form = nullptr;
};

namespace {

// Long enough to act in, short enough to wait out.
constexpr int Pause = 200;

// Counts the events of one type that an object receives.
class EventCount : public QObject
{
public:
    EventCount(QEvent::Type type, int *count) : m_type(type), m_count(count) { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        *m_count += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
    int *m_count;
};

} // namespace

void TestFormInput::init()
{
    m_form = new TForm1;
    showForm(*m_form);
    if (QTest::currentTestFailed())
        return;
    m_form->flow().setPauseOverride(Pause);
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // "A" strongest
}

void TestFormInput::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void TestFormInput::ask(const QString &input)
{
    if (input == QLatin1String("click New players")) {
        QTest::mouseClick(NewBtn(*m_form), Qt::LeftButton);
    } else if (input == QLatin1String("click Solve")) {
        QTest::mouseClick(SolveBtn(*m_form), Qt::LeftButton);
    } else if (input == QLatin1String("click C")) {
        QTest::mouseClick(PlayerGrid1(*m_form), Qt::LeftButton, {},
            PlayerGrid1(*m_form)->CellRect(2, 0).center());
    } else if (input == QLatin1String("close")) {
        QCloseEvent close;
        QCoreApplication::sendEvent(m_form->windowHandle(), &close);
    } else {
        QTest::keySequence(m_form, QKeySequence(input));
    }
}

void TestFormInput::hold(const QKeySequence &keys, int repeats)
{
    QWindow *window = m_form->windowHandle();
    const QKeyCombination key = keys[0];
    for (int i = 0; i <= repeats; ++i)
        QTest::simulateEvent(window, true, key.key(), key.keyboardModifiers(), QString(), i > 0);
    QTest::simulateEvent(window, false, key.key(), key.keyboardModifiers(), QString(), false);
}

void TestFormInput::requestsWaitForTheMatch_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("click on New players") << "click New players";
    QTest::newRow("Ctrl+N") << "Ctrl+N";
    QTest::newRow("F5") << "F5";
    QTest::newRow("click on Solve") << "click Solve";
    QTest::newRow("a pick") << "click C";
    QTest::newRow("H") << "H";
    QTest::newRow("D") << "D";
    QTest::newRow("Ctrl+Q") << "Ctrl+Q";
    QTest::newRow("the window system's close") << "close";
}

void TestFormInput::requestsWaitForTheMatch()
{
    QFETCH(QString, input);
    const QString credit = hintPanel()->text();
    playMatch(*m_form, 0, 1);
    // In the pause: the result shows, the picks are still there.
    QCOMPARE(m_form->puzzle().pick2(), 1);
    ask(input);
    QCOMPARE(m_form->puzzle().pick2(), 1);
    QCOMPARE(ListBox1(*m_form)->count(), 1);
    QCOMPARE(gridRow(StringGrid3(*m_form)).mid(0, 2), QStringList({"A", "B"}));
    QCOMPARE(m_form->puzzle().pick1(), 0);
    QCOMPARE(hintPanel()->text(), credit);
    QVERIFY(!m_form->knownResults()->isVisible());
    QVERIFY(m_form->isVisible());
    QVERIFY(!m_form->flow().idle());

    // Then it acts, once the picks have cleared, on the match's result.
    QTRY_VERIFY(m_form->flow().idle());
    const Puzzle &puzzle = m_form->puzzle();
    if (input == QLatin1String("Ctrl+Q") || input == QLatin1String("close")) {
        QVERIFY(!m_form->isVisible());
        QCOMPARE(puzzle.matchCount(), 1);
    } else if (input == QLatin1String("click C")) {
        QCOMPARE(puzzle.pick1(), 2);
        QCOMPARE(puzzle.matchCount(), 1);
    } else if (input == QLatin1String("H")) {
        QVERIFY(hintPanel()->text().startsWith(QLatin1String("20160 rankings")));
    } else if (input == QLatin1String("D")) {
        QVERIFY(m_form->knownResults()->isVisible());
    } else if (input == QLatin1String("click Solve")) {
        QVERIFY(puzzle.rankingDone());
        QCOMPARE(puzzle.matchCount(), puzzle.bestCount());
    } else {
        QCOMPARE(puzzle.matchCount(), 0);
        QCOMPARE(ListBox1(*m_form)->count(), 0);
        QCOMPARE(gridRow(StringGrid3(*m_form)), QStringList(8, QStringLiteral(" ")));
    }
    QVERIFY(input == "Ctrl+Q" || input == "close" || m_form->isVisible());
}

void TestFormInput::requestsRunInOrder()
{
    // A match, a hint on its result and Start over, asked for during a match,
    // act in that order: the hint counts both matches.
    playMatch(*m_form, 0, 1);
    playMatch(*m_form, 2, 3);
    ask(QStringLiteral("H"));
    QCOMPARE(m_form->puzzle().matchCount(), 1);
    QTRY_VERIFY(m_form->flow().idle());
    QCOMPARE(m_form->puzzle().matchCount(), 2);
    QVERIFY(hintPanel()->text().startsWith(QLatin1String("10080 rankings")));

    playMatch(*m_form, 4, 5);
    ask(QStringLiteral("F5"));
    playMatch(*m_form, 6, 7);
    QTRY_VERIFY(m_form->flow().idle());
    QCOMPARE(ListBox1(*m_form)->count(), 1);
    QCOMPARE(ListBox1(*m_form)->item(0)->text(), QStringLiteral("Match 1: Player G over Player H"));
}

void TestFormInput::closeBehindBacklog_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("Ctrl+Q") << "Ctrl+Q";
    QTest::newRow("the window system's close") << "close";
}

void TestFormInput::closeBehindBacklog()
{
    // Three matches clicked ahead during the first, then a close: the window
    // closes once the first match is over, and the clicks go.
    QFETCH(QString, input);
    playMatch(*m_form, 0, 4);
    for (int m = 1; m <= 3; ++m)
        playMatch(*m_form, m, m + 4);
    ask(input);
    QTRY_VERIFY(!m_form->isVisible());
    QTest::qWait(Pause + 50);
    QCOMPARE(m_form->puzzle().matchCount(), 1);
}

void TestFormInput::doubleClickPicksOnce_data()
{
    // Each gesture on the player rows: "double 2B" double-clicks B in row 2;
    // "click 1C" clicks C in row 1; "edges 1C 1D" clicks the last pixel of C
    // and then at once the first of D, which Qt counts as a double click.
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
        << QStringList {"click 1A", "click 2B", "wait", "click 2B"} << QStringList {ab} << -1 << 1;
    QTest::newRow("a click during the match waits for it")
        << QStringList {"click 1A", "click 2B", "click 1C"} << QStringList {ab} << 2 << -1;
}

void TestFormInput::doubleClickPicksOnce()
{
    // A double click comes as press, release, double click, release: the
    // second press on the same cell picks nothing, even when the first has
    // started a match.
    QFETCH(QStringList, gestures);
    QFETCH(QStringList, log);
    QFETCH(int, pick1);
    QFETCH(int, pick2);

    const auto cell = [this](const QString &where) {
        StringGrid *grid = where[0] == u'1' ? PlayerGrid1(*m_form) : PlayerGrid2(*m_form);
        return std::pair(grid, grid->CellRect(where[1].unicode() - 'A', 0));
    };
    for (const QString &gesture : gestures) {
        const QStringList words = gesture.split(u' ');
        if (words[0] == QLatin1String("wait")) {
            QTRY_VERIFY(m_form->flow().idle());
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            continue;
        }
        const auto [grid, rect] = cell(words[1]);
        if (words[0] == QLatin1String("click")) {
            QTest::mouseClick(grid, Qt::LeftButton, {}, rect.center());
            continue;
        }
        QPoint first = rect.center();
        QWidget *second = grid;
        QPoint at = rect.center();
        if (words[0] == QLatin1String("edges")) {
            const auto [next, nextRect] = cell(words[2]);
            first = QPoint(rect.right(), rect.center().y());
            second = next;
            at = QPoint(nextRect.left(), nextRect.center().y());
        }
        QTest::mousePress(grid, Qt::LeftButton, {}, first);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, first);
        QTest::mouseDClick(second, Qt::LeftButton, {}, at);
        QTest::mouseRelease(second, Qt::LeftButton, {}, at);
    }
    QTRY_VERIFY(m_form->flow().idle());

    QStringList shown;
    for (int i = 0; i < ListBox1(*m_form)->count(); ++i)
        shown << ListBox1(*m_form)->item(i)->text();
    QCOMPARE(shown, log);
    QCOMPARE(m_form->puzzle().pick1(), pick1);
    QCOMPARE(m_form->puzzle().pick2(), pick2);
}

void TestFormInput::heldShortcutActsOnce_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("inPause"); // held during a match's pause, or with none
    for (const char *keys : {"Ctrl+N", "F5", "D"}) {
        QTest::addRow("%s", keys) << keys << false;
        QTest::addRow("%s in a pause", keys) << keys << true;
    }
}

// A shortcut held down acts once, whatever the keyboard repeats, at once or
// once the match is over: one new draw, one start over, the picture opened
// and left open.
void TestFormInput::heldShortcutActsOnce()
{
    QFETCH(QString, keys);
    QFETCH(bool, inPause);
    QSignalSpy renew(NewBtn(*m_form), &QPushButton::clicked);
    QSignalSpy restart(RestartBtn(*m_form), &QPushButton::clicked);
    int shown = 0;
    KnownResultsWindow *picture = m_form->knownResults();
    EventCount showCount(QEvent::Show, &shown);
    picture->installEventFilter(&showCount);

    if (inPause)
        playMatch(*m_form, 0, 1);
    hold(QKeySequence(keys), 5);
    QTRY_VERIFY(m_form->flow().idle());
    QCOMPARE(int(renew.count()), keys == QLatin1String("Ctrl+N") ? 1 : 0);
    QCOMPARE(int(restart.count()), keys == QLatin1String("F5") ? 1 : 0);
    QCOMPARE(shown, keys == QLatin1String("D") ? 1 : 0);
    QCOMPARE(picture->isVisible(), keys == QLatin1String("D"));
}

QTEST_MAIN(TestFormInput)
#include "tst_form_input.moc"
