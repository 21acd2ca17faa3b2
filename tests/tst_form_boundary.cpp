// The verdict box as a boundary for requests that wait: what was asked for
// during the match that ends the game is set aside, and only a close among it
// counts, once the box is closed; a close asked for while the box is up closes
// it and ends the program; the repeats of a key held across the box's close
// act on nothing; the box's window of its own gives none to the window's
// controls.
#include "FormControls.h"
#include "FormProbes.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

constexpr int LastMatchFirst = 6; // A to H strongest first: G against H completes the ranking
constexpr int Pause = 200;

QMessageBox *verdictBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// A key as the window system hands it to a window: press or release, marked
// as a repeat or not.
void sendKey(QWindow *window, bool press, Qt::Key key, bool repeat = false)
{
    QTest::simulateEvent(window, press, key, Qt::NoModifier, QString(), repeat);
}

} // namespace

class TestFormBoundary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputInLastMatchSetAside_data();
    void inputInLastMatchSetAside();
    void closeWhileBoxIsUp_data();
    void closeWhileBoxIsUp();
    void heldKeyActsOnNothing_data();
    void heldKeyActsOnNothing();
    void boxLeavesControlsWithoutWindows();

private:
    void ask(const QString &input);
    // Plays the matches before the last one, and the last one up to its pause.
    void playToLastPause();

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
    if (QMessageBox *box = verdictBox())
        box->done(0); // never leave the next test behind a box
    delete m_form;
    m_form = nullptr;
}

void TestFormBoundary::ask(const QString &input)
{
    if (input == QLatin1String("close")) {
        QCloseEvent close;
        QCoreApplication::sendEvent(m_form->windowHandle(), &close);
    } else if (input == QLatin1String("click New players")) {
        QTest::mouseClick(NewBtn(*m_form), Qt::LeftButton);
    } else if (input == QLatin1String("pick")) {
        QTest::mouseClick(PlayerGrid1(*m_form), Qt::LeftButton, {},
            PlayerGrid1(*m_form)->CellRect(0, 0).center());
    } else {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_form;
        QTest::keySequence(focus, QKeySequence(input));
    }
}

void TestFormBoundary::playToLastPause()
{
    for (int p = 0; p < LastMatchFirst; ++p)
        playMatch(*m_form, p, p + 1);
    m_form->flow().setPauseOverride(Pause);
    playMatch(*m_form, LastMatchFirst, LastMatchFirst + 1);
    QVERIFY(!verdictBox());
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
    playToLastPause();
    ask(input);
    QTRY_VERIFY(verdictBox());
    // The box is up whatever waited: the verdict is read first.
    QVERIFY(m_form->isVisible());
    QTest::mouseClick(verdictBox()->button(QMessageBox::Ok), Qt::LeftButton);
    QTest::qWait(50); // whatever waits gets its turn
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
    QVERIFY(m_form->flow().idle());
}

void TestFormBoundary::closeWhileBoxIsUp_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("Ctrl+Q on the box") << "Ctrl+Q";
    QTest::newRow("the window system's close of the window") << "close";
}

void TestFormBoundary::closeWhileBoxIsUp()
{
    QFETCH(QString, input);
    playToLastPause();
    QTRY_VERIFY(verdictBox());
    const QPointer<QMessageBox> box = verdictBox();
    // The keys reach the box once it has them; before, they go to the blocked window.
    QTRY_VERIFY_WITH_TIMEOUT(box->isActiveWindow(), ShowWait);
    ask(input);
    QTRY_VERIFY(!box);
    QVERIFY(!m_form->isVisible());
    // No new puzzle was drawn behind it.
    QCOMPARE(m_form->puzzle().matchCount(), LastMatchFirst + 1);
}

void TestFormBoundary::heldKeyActsOnNothing_data()
{
    // Return held down on the box closes it, then repeats into the window; an
    // arrow held in a player row from before the box repeats into the box,
    // and on into the window once a click has closed the box.
    QTest::addColumn<bool>("arrow");
    QTest::newRow("Return held on the box") << false;
    QTest::newRow("Left held from before the box, the box closed by mouse") << true;
}

void TestFormBoundary::heldKeyActsOnNothing()
{
    QFETCH(bool, arrow);
    QWindow *form = m_form->windowHandle();
    StringGrid *row = PlayerGrid2(*m_form);
    row->setFocus();
    playToLastPause();
    if (arrow)
        sendKey(form, true, Qt::Key_Left);
    QTRY_VERIFY(verdictBox());
    QWindow *boxWindow = verdictBox()->windowHandle();
    const Qt::Key key = arrow ? Qt::Key_Left : Qt::Key_Return;
    if (arrow) {
        sendKey(boxWindow, true, key, true);
        QTest::mouseClick(verdictBox()->button(QMessageBox::Ok), Qt::LeftButton);
    } else {
        sendKey(boxWindow, true, key);
    }
    QTRY_VERIFY(!verdictBox());
    QCOMPARE(m_form->puzzle().matchCount(), 0);
    for (int repeat = 0; repeat < 3; ++repeat)
        sendKey(form, true, key, true);
    sendKey(form, false, key);
    QTest::qWait(50);
    QCOMPARE(m_form->puzzle().matchCount(), 0);
    QCOMPARE(m_form->puzzle().pick1(), -1);
    QCOMPARE(m_form->puzzle().pick2(), -1);

    // Pressed afresh, keys pick again.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus == PlayerGrid1(*m_form) || focus == PlayerGrid2(*m_form));
    const Qt::Key fresh = arrow ? Qt::Key_Right : key;
    sendKey(form, true, fresh);
    sendKey(form, false, fresh);
    QVERIFY(m_form->puzzle().pick1() != -1 || m_form->puzzle().pick2() != -1);
}

void TestFormBoundary::boxLeavesControlsWithoutWindows()
{
    // The box has a window of its own from the start. The window's controls
    // keep painting into the window's: on Wayland a control with a window of
    // its own is a surface of its own, and what it painted there went unseen.
    playToLastPause();
    QTRY_VERIFY(verdictBox());
    QVERIFY(verdictBox()->internalWinId());
    const auto controls = m_form->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        if (!control->isWindow() && control->window() == m_form)
            QVERIFY2(!control->internalWinId(),
                qPrintable(control->objectName() + u' ' + control->metaObject()->className()));
    }
}

QTEST_MAIN(TestFormBoundary)
#include "tst_form_boundary.moc"
