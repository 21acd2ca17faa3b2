// What a screen reader can ask of the "Known results" window's nodes beyond
// their texts: that they have no children, that none lies where none is
// drawn, which window they are in, that they are not shown while the window
// is closed, which is picked and which dimmed, and that a node outliving its
// window answers as invalid instead of reading a window that is gone.
#include "FormControls.h"
#include "FormProbes.h"
#include "KnownResultsNodeAccessible.h"
#include "KnownResultsWindow.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <memory>

class TestKnownResultsAccessible : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nodesHaveNoChildren();
    void noNodeOffTheNodes();
    void nodesInThePicturesWindow();
    void closedPictureHidesItsNodes();
    void statesFollowThePick_data();
    void statesFollowThePick();
    void nodeOutlivingItsWindow();

private:
    QAccessibleInterface *openFrame();
    void pressD() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_D); }

    std::unique_ptr<TForm1> m_form;
};

void TestKnownResultsAccessible::init()
{
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
}

void TestKnownResultsAccessible::cleanup()
{
    m_form.reset();
}

// Opens the picture by D and returns its frame, once the window is on the screen.
QAccessibleInterface *TestKnownResultsAccessible::openFrame()
{
    pressD();
    KnownResultsWindow *w = m_form->knownResults();
    if (!w->isVisible() || !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return QAccessible::queryAccessibleInterface(w);
}

void TestKnownResultsAccessible::nodesHaveNoChildren()
{
    QAccessibleInterface *frame = openFrame();
    QVERIFY(frame);
    QCOMPARE(frame->childCount(), 8);
    QVERIFY(!frame->child(-1));
    QVERIFY(!frame->child(8));
    for (int p = 0; p < 8; ++p) {
        QAccessibleInterface *node = frame->child(p);
        QVERIFY(node);
        QCOMPARE(node->childCount(), 0);
        QVERIFY(!node->child(0));
        QCOMPARE(node->indexOfChild(frame), -1);
        const QPoint centre = node->rect().center();
        QVERIFY(!node->childAt(centre.x(), centre.y()));
    }
}

void TestKnownResultsAccessible::noNodeOffTheNodes()
{
    // A reader's mouse review asks what lies under the pointer: between two
    // nodes (with no match, the eight in a row), in the window's corner or
    // past its edge, nothing.
    QAccessibleInterface *frame = openFrame();
    QVERIFY(frame);
    const KnownResultsWindow *w = m_form->knownResults();
    const QPointF between = (w->nodeCentre(0) + w->nodeCentre(1)) / 2;
    QVERIFY(!w->nodeRect(0).contains(between) && !w->nodeRect(1).contains(between));
    for (const QPoint at :
        {between.toPoint(), QPoint(1, 1), QPoint(w->width() + 4, w->height() / 2)}) {
        const QPoint global = w->mapToGlobal(at);
        QVERIFY2(!frame->childAt(global.x(), global.y()),
            qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
    }
}

void TestKnownResultsAccessible::nodesInThePicturesWindow()
{
    QAccessibleInterface *frame = openFrame();
    QVERIFY(frame);
    QWindow *window = m_form->knownResults()->windowHandle();
    QVERIFY(window);
    QCOMPARE(frame->window(), window);
    for (int p = 0; p < 8; ++p)
        QCOMPARE(frame->child(p)->window(), window);
}

void TestKnownResultsAccessible::closedPictureHidesItsNodes()
{
    QAccessibleInterface *frame = openFrame();
    QVERIFY(frame);
    const auto nodesInvisible = [&] {
        QString states;
        for (int p = 0; p < 8; ++p)
            states += frame->child(p)->state().invisible ? u'i' : u'v';
        return states;
    };
    QCOMPARE(nodesInvisible(), QStringLiteral("vvvvvvvv"));
    pressD();
    QVERIFY(!m_form->knownResults()->isVisible());
    QVERIFY(frame->state().invisible);
    QCOMPARE(nodesInvisible(), QStringLiteral("iiiiiiii"));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(openFrame(), frame);
    QCOMPARE(nodesInvisible(), QStringLiteral("vvvvvvvv"));
}

void TestKnownResultsAccessible::statesFollowThePick_data()
{
    // Each node as it reads: 'P' selected, 'd' disabled, '.' neither.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("states");
    QTest::newRow("A in row 1") << 1 << 0 << "Pd..dddd";
    QTest::newRow("B in row 2") << 2 << 1 << "dP..dddd";
}

void TestKnownResultsAccessible::statesFollowThePick()
{
    // After A over B and C over D, the players with no result read as
    // disabled, as the picture dims them; once a player is picked, it reads
    // as selected, and the one whose result against it is known as disabled.
    QFETCH(int, row);
    QFETCH(int, pick);
    QFETCH(QString, states);
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    playMatch(*m_form, 0, 1);
    playMatch(*m_form, 2, 3);
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("2"));
    QAccessibleInterface *frame = openFrame();
    QVERIFY(frame);
    const auto read = [&] {
        QString read;
        for (int p = 0; p < 8; ++p) {
            const QAccessible::State state = frame->child(p)->state();
            read += state.selected ? u'P' : state.disabled ? u'd' : u'.';
        }
        return read;
    };
    QCOMPARE(read(), QStringLiteral("....dddd"));
    StringGrid *grid = row == 1 ? PlayerGrid1(*m_form) : PlayerGrid2(*m_form);
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(pick, 0).center());
    QCOMPARE(read(), states);
}

void TestKnownResultsAccessible::nodeOutlivingItsWindow()
{
    // The frame's own nodes go with the window.
    QAccessibleInterface *frame = openFrame();
    QVERIFY(frame);
    const QAccessible::Id id = QAccessible::uniqueId(frame->child(3));
    m_form.reset();
    QVERIFY(!QAccessible::accessibleInterface(id));

    // A node kept past its window, as by a reader's cache.
    auto *window = new KnownResultsWindow(nullptr);
    KnownResultsNodeAccessible node(window, 2);
    QVERIFY(node.isValid());
    QCOMPARE(node.text(QAccessible::Name), QStringLiteral("C: no result yet"));
    QCOMPARE(node.text(QAccessible::Description), QStringLiteral("no result yet"));
    delete window;
    QVERIFY(!node.isValid());
    QVERIFY(node.state().invalid);
    QVERIFY(node.text(QAccessible::Name).isEmpty());
    QVERIFY(node.text(QAccessible::Description).isEmpty());
    QVERIFY(node.rect().isNull());
    QVERIFY(!node.window());
    QVERIFY(!node.parent());
}

QTEST_MAIN(TestKnownResultsAccessible)
#include "tst_knownresultsaccessible.moc"
