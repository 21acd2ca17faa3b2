// The verdict box as a boundary for input that waits: input made during the
// match that ends the game is set aside, and only a request to close the
// window among it counts, once the box is closed; the repeats of a key held
// down on the box act on nothing. And a request to close the window queued
// behind a backlog of matches ends the program once the current match is over.
#include "FormControls.h"
#include "FormProbes.h"
#include "QueuedInput.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {

using Async = QWindowSystemInterface::AsynchronousDelivery;

constexpr int LastMatchFirst = 6; // A to H strongest first: G against H completes the ranking

} // namespace

class TestFormBoundary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputInLastMatchSetAside_data();
    void inputInLastMatchSetAside();
    void closeBehindBacklog_data();
    void closeBehindBacklog();
    void repeatsOfClosingKeyActOnNothing_data();
    void repeatsOfClosingKeyActOnNothing();

private:
    // Queues the input a row names, as the window system would.
    void queueInput(const QString &input);
    // Runs `queue` once, inside the next match, while it pauses.
    void duringNextMatch(std::function<void()> queue);

    TForm1 *m_form = nullptr;
};

void TestFormBoundary::init()
{
    m_form = new TForm1;
    showForm(*m_form);
    if (QTest::currentTestFailed())
        return;
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // "A" strongest
}

void TestFormBoundary::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void TestFormBoundary::queueInput(const QString &input)
{
    if (input == QLatin1String("close"))
        QWindowSystemInterface::handleCloseEvent<Async>(m_form->windowHandle());
    else if (input == QLatin1String("click New players"))
        queueClick(NewBtn(*m_form), NewBtn(*m_form)->rect().center());
    else if (input == QLatin1String("pick"))
        queueClick(PlayerGrid1(*m_form), PlayerGrid1(*m_form)->CellRect(0, 0).center());
    else
        queueKey(m_form, QKeySequence(input));
}

void TestFormBoundary::duringNextMatch(std::function<void()> queue)
{
    // The match has begun once both picks are in; the timer runs while it
    // lets the window paint.
    auto *poll = new QTimer(m_form);
    connect(poll, &QTimer::timeout, this, [this, poll, queue = std::move(queue)] {
        if (m_form->puzzle().pick2() == -1)
            return;
        poll->stop();
        queue();
    });
    poll->start(0);
}

void TestFormBoundary::inputInLastMatchSetAside_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Ctrl+Q") << "Ctrl+Q" << true;
    QTest::newRow("the window system's close") << "close" << true;
    QTest::newRow("a pick") << "pick" << false;
    QTest::newRow("click on New players") << "click New players" << false;
    QTest::newRow("F5") << "F5" << false;
}

void TestFormBoundary::inputInLastMatchSetAside()
{
    QFETCH(QString, input);
    QFETCH(bool, closes);
    int pressed = 0;
    for (QPushButton *button : {NewBtn(*m_form), RestartBtn(*m_form)})
        connect(button, &QPushButton::pressed, this, [&] { ++pressed; });
    for (int p = 0; p < LastMatchFirst; ++p)
        playMatch(*m_form, p, p + 1);
    BoxCloser closer;
    closer.arm();
    duringNextMatch([&] { queueInput(input); });
    playMatch(*m_form, LastMatchFirst, LastMatchFirst + 1);
    QVERIFY(closer.seen);
    QTest::qWait(50); // whatever waits gets its turn
    QCOMPARE(pressed, 0);
    if (closes) {
        // Closed once the box was, on the finished board.
        QVERIFY(!m_form->isVisible());
        QCOMPARE(m_form->puzzle().matchCount(), LastMatchFirst + 1);
        return;
    }
    // A new puzzle, untouched.
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->puzzle().matchCount(), 0);
    QCOMPARE(m_form->puzzle().pick1(), -1);
    QCOMPARE(m_form->puzzle().pick2(), -1);
}

void TestFormBoundary::closeBehindBacklog_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("Ctrl+Q") << "Ctrl+Q";
    QTest::newRow("the window system's close") << "close";
}

void TestFormBoundary::closeBehindBacklog()
{
    // Three matches clicked ahead during the first, then a close: the window
    // closes once the first match is over, and the clicks go.
    QFETCH(QString, input);
    duringNextMatch([&] {
        for (int m = 1; m <= 3; ++m) {
            queueClick(PlayerGrid1(*m_form), PlayerGrid1(*m_form)->CellRect(m, 0).center());
            queueClick(PlayerGrid2(*m_form), PlayerGrid2(*m_form)->CellRect(m + 4, 0).center());
        }
        queueInput(input);
    });
    playMatch(*m_form, 0, 4);
    QTRY_VERIFY(!m_form->isVisible());
    QTest::qWait(50);
    QCOMPARE(m_form->puzzle().matchCount(), 1);
}

void TestFormBoundary::repeatsOfClosingKeyActOnNothing_data()
{
    // How the repeats of a held key reach the program: marked as repeats, or,
    // on X11 when Qt sees a release before the press that pairs with it, as a
    // release and a press with one timestamp.
    QTest::addColumn<bool>("marked");
    QTest::newRow("marked as repeats") << true;
    QTest::newRow("release and press at one time") << false;
}

void TestFormBoundary::repeatsOfClosingKeyActOnNothing()
{
    QFETCH(bool, marked);
    for (int p = 0; p < LastMatchFirst; ++p)
        playMatch(*m_form, p, p + 1);
    // Return held down on the box: it closes the box, then repeats, all of it
    // in the batch the window system delivers next.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        closer.stop();
        QWindow *boxWindow = box->windowHandle();
        QWindow *form = m_form->windowHandle();
        ulong time = 1000;
        QWindowSystemInterface::handleKeyEvent<Async>(
            boxWindow, time, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        for (int repeat = 0; repeat < 3; ++repeat) {
            time += 40;
            QWindowSystemInterface::handleKeyEvent<Async>(
                form, time, QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, {}, marked);
            QWindowSystemInterface::handleKeyEvent<Async>(
                form, time, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, {}, marked);
        }
        QWindowSystemInterface::handleKeyEvent<Async>(
            form, time + 10, QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    });
    closer.start(1);
    playMatch(*m_form, LastMatchFirst, LastMatchFirst + 1);
    QVERIFY(!closer.isActive());
    QTest::qWait(50);
    QCOMPARE(m_form->puzzle().matchCount(), 0);
    QCOMPARE(m_form->puzzle().pick1(), -1);
    QCOMPARE(m_form->puzzle().pick2(), -1);

    // Pressed afresh, the key picks again.
    QWidget *row = QApplication::focusWidget();
    QVERIFY(row == PlayerGrid1(*m_form) || row == PlayerGrid2(*m_form));
    QTest::keyClick(row, Qt::Key_Return);
    QVERIFY(m_form->puzzle().pick1() != -1 || m_form->puzzle().pick2() != -1);
}

QTEST_MAIN(TestFormBoundary)
#include "tst_form_boundary.moc"
