// Input that the window system delivers while the program is busy: during a
// match, and in the batch that closes the verdict box. Clicks and the
// window's shortcuts alike wait until the running handler has returned.
#include "FormControls.h"
#include "FormProbes.h"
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
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {

// Queues a left click at `pos` of `widget` as the window system would: it is
// delivered when the program next processes window-system input.
void queueClick(QWidget *widget, QPoint pos)
{
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    QWindow *window = widget->window()->windowHandle();
    const QPoint local = widget->mapTo(widget->window(), pos);
    // The window system speaks in device pixels.
    const qreal dpr = window->devicePixelRatio();
    const QPointF at = QPointF(local) * dpr;
    const QPointF global = QPointF(window->mapToGlobal(local)) * dpr;
    QWindowSystemInterface::handleMouseEvent<Async>(
        window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Async>(
        window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

// Queues a key press and release to the window of `widget`, as the window system would.
void queueKey(QWidget *widget, const QKeySequence &keys)
{
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    QWindow *window = widget->window()->windowHandle();
    const QKeyCombination key = keys[0];
    QWindowSystemInterface::handleKeyEvent<Async>(
        window, QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QWindowSystemInterface::handleKeyEvent<Async>(
        window, QEvent::KeyRelease, key.key(), key.keyboardModifiers());
}

// Runs a function when a widget receives its close event; lives as long as the widget.
class CloseWatch : public QObject
{
public:
    CloseWatch(QWidget *widget, std::function<void()> onClose)
        : QObject(widget), m_onClose(std::move(onClose))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            m_onClose();
        return false;
    }

private:
    std::function<void()> m_onClose;
};

} // namespace

class TestFormInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputDuringMatchWaits_data();
    void inputDuringMatchWaits();
    void inputAfterVerdictWaits();
    void shortcutAfterVerdictWaits_data();
    void shortcutAfterVerdictWaits();
    void hintWaitsForTheMatch();

private:
    void playMatch(int first, int second);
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

// A match by mouse: `first` in the first player row, then `second` in the second.
void TestFormInput::playMatch(int first, int second)
{
    for (auto [grid, col] :
        {std::pair(PlayerGrid1(*m_form), first), {PlayerGrid2(*m_form), second}})
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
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
    playMatch(0, 1);
    QVERIFY(queued);
    QCOMPARE(actedInside, 0);
    QCOMPARE(ListBox1(*m_form)->count(), 1);
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("1"));
    QCOMPARE(gridRow(StringGrid3(*m_form)).mid(0, 2),
        aWins ? QStringList({"A", "B"}) : QStringList({"B", "A"}));

    // Then the input acts, once.
    QTRY_COMPARE(actedAfter, 1);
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

void TestFormInput::inputAfterVerdictWaits()
{
    // A pick that the window system delivers right behind the click on OK, in
    // the same batch, lands on the new puzzle, not on the finished board.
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
        playMatch(p, p + 1);
    QTRY_COMPARE(ListBox1(*m_form)->count(), 1);
    QCOMPARE(boxes, 1);
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("1"));
    QCOMPARE(m_form->puzzle().matchCount(), 1);
    QCOMPARE(m_form->puzzle().board().cell(0, 2), Board::Blank);
    QVERIFY(!m_form->puzzle().rankingDone());
}

void TestFormInput::shortcutAfterVerdictWaits_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("Ctrl+N") << "Ctrl+N";
    QTest::newRow("F5") << "F5";
    QTest::newRow("Ctrl+Q") << "Ctrl+Q";
}

void TestFormInput::shortcutAfterVerdictWaits()
{
    // A shortcut that the window system delivers right behind the click on
    // OK, once a window manager has handed the focus back to the window, acts
    // when the handler that showed the box has returned, never from inside it.
    QFETCH(QString, input);
    QPointer<QMessageBox> verdict;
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
        playMatch(p, p + 1);
    QTRY_VERIFY(actedInside + actedAfter > 0);
    QCOMPARE(actedInside, 0);
    QCOMPARE(actedAfter, 1);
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
    playMatch(0, 1);
    QTRY_COMPARE(panel->text(),
        QStringLiteral("20160 orders still fit the results: at least 15 more matches. "
                       "Try C against D."));
    QCOMPARE(m_form->puzzle().matchCount(), 1);
}

QTEST_MAIN(TestFormInput)
#include "tst_form_input.moc"
