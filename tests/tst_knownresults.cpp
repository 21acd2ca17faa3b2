#include "DiagramText.h"
#include "FormControls.h"
#include "FormProbes.h"
#include "KnownResultsFixture.h"
#include "KnownResultsWindow.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>

#ifdef QUILLORY_HAVE_QPA
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

// The "Known results" window on the real form, at the device pixel ratio
// QT_SCALE_FACTOR gives (CTest runs it at 1, 2 and 1.25): how it opens and
// closes, follows the game, dims and reads its nodes, and where the board lies.
// What its pixels show is in tst_knownresults_drawing and
// tst_knownresults_layout.

namespace {

// The accessibility events sent for an object and its children.
QObject *watched = nullptr;
QList<QAccessible::Event> sentFor;
// The child each of them was for, -1 for the object itself.
QList<int> sentForChild;

void record(QAccessibleEvent *event)
{
    if (watched && event->object() == watched) {
        sentFor << event->type();
        sentForChild << event->child();
    }
}

// Turns accessibility on as a screen reader's arrival does; that takes the
// platform's own switch.
bool listen()
{
    QAccessible::installUpdateHandler(record);
#ifdef QUILLORY_HAVE_QPA
    if (QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
#endif
    return QAccessible::isActive();
}

} // namespace

class TestKnownResults : public QObject, private KnownResultsFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toggles_data();
    void toggles();
    void followsTheAttempt();
    void waitsForTheVerdictBox();
    void dimsAsThePlayerRows_data();
    void dimsAsThePlayerRows();
    void accessibleNodes();
    void boardAreaHoldsTheBoardAlone();
    void silentWhileHidden();

private:
    bool m_listening = false;
};

void TestKnownResults::initTestCase()
{
    m_listening = listen();
}

void TestKnownResults::init()
{
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
}

void TestKnownResults::cleanup()
{
    m_form.reset();
}

void TestKnownResults::toggles_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("D") << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Shift+D") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestKnownResults::toggles()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    KnownResultsWindow *w = picture();
    QVERIFY(w);
    QVERIFY(!w->isVisible());
    match(0, 1);

    press(Qt::Key_D, modifiers);
    QVERIFY(w->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("Known results"));
    QVERIFY(w->isWindow());
    QCOMPARE(w->windowModality(), Qt::NonModal);
    QCOMPARE(w->windowHandle()->transientParent(), m_form->windowHandle());
    QCOMPARE(levelsOf(w->diagram()).size(), 3); // the match played before it opened

    press(Qt::Key_D, modifiers);
    QVERIFY(!w->isVisible());
    // The keys are the game's again, whichever window had them.
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
    press(Qt::Key_D, modifiers);
    QVERIFY(w->isVisible());
    // Closing the picture is not closing the game.
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->puzzle().matchCount(), 1);
}

void TestKnownResults::followsTheAttempt()
{
    TForm1 &f = *m_form;
    press(Qt::Key_D);
    KnownResultsWindow *w = picture();
    QCOMPARE(letters(w->diagram().apart()), QStringLiteral("ABCDEFGH"));
    QCOMPARE(w->caption(), QStringLiteral("No result yet"));

    f.puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    click(row(1), 2);
    QVERIFY(w->picked(2)); // a pick shows before the match
    click(row(2), 1);
    QCOMPARE(levelsOf(w->diagram()), QStringLiteral("B|C"));
    QVERIFY(!w->picked(2));
    match(4, 2);
    QCOMPARE(levelsOf(w->diagram()), QStringLiteral("B|C|E"));
    const QImage before = w->grab().toImage();

    RestartBtn(f)->click();
    QCOMPARE(w->diagram().levels().size(), 0u);
    QVERIFY(w->grab().toImage() != before); // and it painted it
    match(0, 1);
    QCOMPARE(levelsOf(w->diagram()), QStringLiteral("A|B"));
    NewBtn(f)->click();
    QCOMPARE(w->diagram().levels().size(), 0u);

    SolveBtn(f)->click();
    QVERIFY(w->diagram().complete());
    QCOMPARE(w->diagram().width(), 1);
    QCOMPARE(w->caption(), QStringLiteral("Ranking complete"));
    QString order;
    for (const QString &cell : gridRow(StringGrid3(f)))
        order += cell;
    QCOMPARE(levelsOf(w->diagram()).remove(u'|'), order);
}

void TestKnownResults::waitsForTheVerdictBox()
{
    TForm1 &f = *m_form;
    f.puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    bool openedInBox = true;
    BoxCloser closer;
    closer.snapshot = [&] {
        QWidget *box = QApplication::activeModalWidget();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_D);
        openedInBox = picture()->isVisible();
    };
    closer.arm();
    for (int p = 0; p < 7; ++p)
        match(p, p + 1);
    QTRY_VERIFY(closer.seen);
    QVERIFY(!openedInBox);
    QTest::qWait(50);
    QVERIFY(!picture()->isVisible());
}

void TestKnownResults::dimsAsThePlayerRows_data()
{
    // With "A" strongest, the matches are written as their picks ("AB": A in
    // row 1, B in row 2), then `pick` is picked in `row`.
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<int>("row");
    QTest::addColumn<QChar>("pick");

    const QStringList chain {"AB", "BC"};
    QTest::newRow("the top of a chain in row 1") << chain << 1 << QChar(u'A');
    QTest::newRow("the bottom of a chain in row 2") << chain << 2 << QChar(u'C');
    QTest::newRow("a common loser") << QStringList {"AC", "BC"} << 1 << QChar(u'B');
    QTest::newRow("the middle of a diamond in row 2")
        << QStringList {"AB", "AC", "BD", "CD"} << 2 << QChar(u'B');
    QTest::newRow("a player no match touched") << chain << 2 << QChar(u'H');
}

// A node is dimmed where the other player row dims that player, and the row of
// players with no result is dimmed all along; the pick is highlighted instead.
void TestKnownResults::dimsAsThePlayerRows()
{
    QFETCH(QStringList, matches);
    QFETCH(int, row);
    QFETCH(QChar, pick);
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    for (const QString &m : matches)
        match(m[0].unicode() - 'A', m[1].unicode() - 'A');
    QCOMPARE(m_form->puzzle().matchCount(), matches.size());
    press(Qt::Key_D);
    click(this->row(row), pick.unicode() - 'A');

    KnownResultsWindow *w = picture();
    const QString other = rowLook(this->row(3 - row));
    const auto &apart = w->diagram().apart();
    QString expected;
    QString shown;
    for (int p = 0; p < ResultsDiagram::Players; ++p) {
        if (p == pick.unicode() - 'A')
            expected += u'P';
        else if (std::find(apart.begin(), apart.end(), p) != apart.end())
            expected += u'd';
        else
            expected += other[p];
        shown += w->picked(p) ? u'P' : w->dimmed(p) ? u'd' : u'.';
    }
    QCOMPARE(shown, expected);
}
void TestKnownResults::accessibleNodes()
{
    playDiamond();
    press(Qt::Key_D);
    KnownResultsWindow *w = picture();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(w);
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Known results"));
    QCOMPARE(frame->childCount(), 8);

    const QStringList descriptions {"beats B, C, D", "beats D; beaten by A", "beats D; beaten by A",
        "beaten by A, B, C", "no result yet", "no result yet", "no result yet", "no result yet"};
    for (int p = 0; p < 8; ++p) {
        QAccessibleInterface *node = frame->child(p);
        QVERIFY(node);
        // Flat review reads a picture by its name: the letter, then what is known.
        QCOMPARE(node->text(QAccessible::Name), letter(p) + QStringLiteral(": ") + descriptions[p]);
        QCOMPARE(node->text(QAccessible::Description), descriptions[p]);
        QCOMPARE(node->parent(), frame);
        QCOMPARE(frame->indexOfChild(node), p);
        QCOMPARE(frame->child(p), node); // the same interface every time
        const QRect rect = node->rect();
        QVERIFY(rect.contains(w->mapToGlobal(w->nodeCentre(p).toPoint())));
        QCOMPARE(frame->childAt(rect.center().x(), rect.center().y()), node);
    }
    QVERIFY(frame->text(QAccessible::Description).isEmpty());

    SolveBtn(*m_form)->click();
    QCOMPARE(frame->text(QAccessible::Description), QStringLiteral("Ranking complete"));
    QCOMPARE(frame->child(7)->text(QAccessible::Description),
        QStringLiteral("beaten by A, B, C, D, E, F, G"));
}

void TestKnownResults::silentWhileHidden()
{
    if (!m_listening)
        QSKIP("accessibility cannot be switched on without Qt's private headers");
    KnownResultsWindow *w = picture();
    watched = w;
    sentFor.clear();
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    match(0, 1);
    match(2, 3);
    QCOMPARE(sentFor, QList<QAccessible::Event>());

    // A reader meets the window afresh each time it opens: a new object,
    // which it asks for its state rather than remember it hidden.
    const QAccessible::Id before = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w));
    press(Qt::Key_D);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(w);
    QVERIFY(QAccessible::uniqueId(frame) != before);
    QVERIFY(!frame->state().invisible);
    QVERIFY(sentFor.contains(QAccessible::ObjectShow));
    QCOMPARE(frame->child(0)->text(QAccessible::Name), QStringLiteral("A: beats B"));

    // Open, it tells of each match: of every node, and of no child it has not.
    sentFor.clear();
    sentForChild.clear();
    match(0, 2);
    QVERIFY(sentFor.contains(QAccessible::DescriptionChanged));
    for (int p = 0; p < ResultsDiagram::Players; ++p) {
        QVERIFY2(sentForChild.contains(p), qPrintable(letter(p)));
        QCOMPARE(sentFor[sentForChild.indexOf(p)], QAccessible::DescriptionChanged);
    }
    for (int child : std::as_const(sentForChild))
        QVERIFY2(child >= -1 && child < frame->childCount(), qPrintable(QString::number(child)));
    QCOMPARE(frame->child(0)->text(QAccessible::Name), QStringLiteral("A: beats B, C, D"));
    press(Qt::Key_D);
    QTRY_VERIFY(!w->isVisible());
    sentFor.clear();
    match(1, 3);
    QCOMPARE(sentFor, QList<QAccessible::Event>());
    watched = nullptr;
}
void TestKnownResults::boardAreaHoldsTheBoardAlone()
{
    const QRect board = m_form->boardArea();
    QVERIFY(board.width() >= 272 && board.height() >= 292);
    const QList<QWidget *> boardParts {StringGrid3(*m_form), StringGrid10(*m_form),
        named<QLabel>(*m_form, "Label2"), named<QLabel>(*m_form, "Label3")};
    for (QWidget *control : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        const bool part = boardParts.contains(control)
            || m_form->boardGrids().end()
                != std::find(m_form->boardGrids().begin(), m_form->boardGrids().end(), control);
        QVERIFY2(
            part ? board.contains(control->geometry()) : !board.intersects(control->geometry()),
            qPrintable(control->objectName()));
    }
}
QTEST_MAIN(TestKnownResults)
#include "tst_knownresults.moc"
