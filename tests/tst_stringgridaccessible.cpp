#include "AccessibleFactory.h"
#include "StringGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <tuple>

#ifdef QUILLORY_HAVE_QPA
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

namespace {

// The accessibility events the grid sends, as a screen reader's bridge would
// get them: type, child index and, for state changes, whether `selected` changed.
struct Sent
{
    QAccessible::Event type;
    int child;
    bool selectedChanged;
    bool operator==(const Sent &other) const
    {
        return std::tie(type, child, selectedChanged)
            == std::tie(other.type, other.child, other.selectedChanged);
    }
};
QList<Sent> sent;

void record(QAccessibleEvent *event)
{
    if (!qobject_cast<StringGrid *>(event->object()))
        return;
    bool selected = false;
    if (event->type() == QAccessible::StateChanged)
        selected = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().selected;
    sent.append({event->type(), event->child(), selected});
}

QList<Sent> sentOf(QAccessible::Event type)
{
    QList<Sent> of;
    for (const Sent &s : sent) {
        if (s.type == type)
            of << s;
    }
    return of;
}

// Turns accessibility on as a screen reader's arrival does, so that events are
// sent; that takes the platform's own switch.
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

class TestStringGridAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tableOfCells();
    void cellStates();
    void cellsFollowColumnCount();
    void selectionFollowsSelectedCol();
    void changesAreAnnounced();
    void movesAreAnnounced();
    void pressOnlyWhereClicksAct();
    void pressActsAsAClick();
    void pressBehindAModalBoxDoesNothing();

private:
    QAccessibleInterface *table() const { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface *cell(int col) const { return table()->tableInterface()->cellAt(0, col); }
    void press(int col)
    {
        cell(col)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    StringGrid *m_grid = nullptr;
    bool m_listening = false;
};

void TestStringGridAccessible::initTestCase()
{
    installAccessibleFactory();
    m_listening = listen();
}

void TestStringGridAccessible::init()
{
    m_grid = new StringGrid;
    for (int c = 0; c < m_grid->ColCount(); ++c)
        m_grid->setCells(c, 0, QString(QChar(u'A' + c)));
    m_grid->setCells(7, 0, QStringLiteral(" ")); // a blank
    m_grid->resize(m_grid->sizeHint());
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid));
    sent.clear();
}

void TestStringGridAccessible::cleanup()
{
    delete m_grid;
    m_grid = nullptr;
}

void TestStringGridAccessible::tableOfCells()
{
    QAccessibleInterface *grid = table();
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::Table);
    QAccessibleTableInterface *t = grid->tableInterface();
    QVERIFY(t);
    QCOMPARE(t->rowCount(), 1);
    QCOMPARE(t->columnCount(), 8);
    QCOMPARE(grid->childCount(), 8);
    QCOMPARE(t->cellAt(0, 8), nullptr);
    for (int c = 0; c < 8; ++c) {
        QAccessibleInterface *child = grid->child(c);
        QCOMPARE(t->cellAt(0, c), child);
        QCOMPARE(grid->indexOfChild(child), c);
        QCOMPARE(child->parent(), grid);
        QCOMPARE(child->role(), QAccessible::Cell);
        QCOMPARE(child->text(QAccessible::Name),
            c < 7 ? QString(QChar(u'A' + c)) : QString()); // the blank reads empty
        QAccessibleTableCellInterface *tc = child->tableCellInterface();
        QVERIFY(tc);
        QCOMPARE(std::tuple(tc->rowIndex(), tc->columnIndex()), std::tuple(0, c));
        // Where a reader points at the cell, it finds the cell.
        const QRect r = child->rect();
        QCOMPARE(r.size(), m_grid->CellRect(c, 0).size());
        QCOMPARE(grid->childAt(r.center().x(), r.center().y()), child);
    }

    m_grid->setCells(2, 0, QStringLiteral("X"));
    QCOMPARE(cell(2)->text(QAccessible::Name), QStringLiteral("X"));
    // A cell says what its grid describes it as, and nothing by default.
    QCOMPARE(cell(4)->text(QAccessible::Description), QString());
    m_grid->setCellDescription(4, 0, QStringLiteral("result known"));
    QCOMPARE(cell(4)->text(QAccessible::Description), QStringLiteral("result known"));
    QCOMPARE(cell(4)->text(QAccessible::Name), QStringLiteral("E"));
}

void TestStringGridAccessible::cellStates()
{
    // The current cell reads as focused only while its grid has the focus,
    // and every cell as invisible while the grid is hidden.
    m_grid->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_grid));
    m_grid->setFocus();
    m_grid->setCol(3);
    QVERIFY(m_grid->hasFocus());
    QVERIFY(cell(3)->state().focused);
    QVERIFY(!cell(2)->state().focused);
    StringGrid other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!m_grid->hasFocus());
    QVERIFY(!cell(3)->state().focused);

    for (int c = 0; c < 8; ++c)
        QVERIFY(!cell(c)->state().invisible);
    m_grid->hide();
    for (int c = 0; c < 8; ++c)
        QVERIFY(cell(c)->state().invisible);
}

void TestStringGridAccessible::cellsFollowColumnCount()
{
    const QAccessible::Id last = QAccessible::uniqueId(cell(7));
    m_grid->setSelectedCol(6);
    m_grid->setColCount(5);
    QCOMPARE(table()->childCount(), 5);
    QCOMPARE(cell(7), nullptr);
    QCOMPARE(m_grid->selectedCol(), -1);
    QVERIFY(table()->tableInterface()->selectedCells().isEmpty());
    QCOMPARE(QAccessible::accessibleInterface(last), nullptr); // the old cell is gone
    m_grid->setColCount(8);
    QAccessibleInterface *again = cell(7);
    QVERIFY(again && again->isValid());
    QCOMPARE(again->text(QAccessible::Name), QString()); // the new column is empty
}

void TestStringGridAccessible::selectionFollowsSelectedCol()
{
    QAccessibleTableInterface *t = table()->tableInterface();
    QCOMPARE(t->selectedCellCount(), 0);
    m_grid->setSelectedCol(3);
    QCOMPARE(t->selectedCells(), QList<QAccessibleInterface *>({cell(3)}));
    QCOMPARE(t->selectedColumns(), QList<int>({3}));
    QVERIFY(t->selectedRows().isEmpty());
    for (int c = 0; c < 8; ++c) {
        QCOMPARE(cell(c)->state().selected, c == 3);
        QCOMPARE(cell(c)->tableCellInterface()->isSelected(), c == 3);
    }
    m_grid->setSelectedCol(99); // out of range: none
    QCOMPARE(m_grid->selectedCol(), -1);
    QCOMPARE(t->selectedCellCount(), 0);
    // The selection is the owner's to set, not the reader's.
    QVERIFY(!t->selectColumn(1));
    QCOMPARE(m_grid->selectedCol(), -1);
}

void TestStringGridAccessible::changesAreAnnounced()
{
    if (!m_listening)
        QSKIP("accessibility cannot be switched on here (needs Qt's private headers)");
    m_grid->setCells(2, 0, QStringLiteral("X"));
    m_grid->setCells(2, 0, QStringLiteral("X")); // unchanged: nothing to say
    QCOMPARE(sent, QList<Sent>({{QAccessible::NameChanged, 2, false}}));
    sent.clear();
    m_grid->setCellDescription(4, 0, QStringLiteral("result known"));
    m_grid->setCellDescription(4, 0, QStringLiteral("result known"));
    QCOMPARE(sent, QList<Sent>({{QAccessible::DescriptionChanged, 4, false}}));

    // The reader hears each cell that gains or loses the selection.
    sent.clear();
    m_grid->setSelectedCol(3);
    m_grid->setSelectedCol(5);
    m_grid->setSelectedCol(-1);
    m_grid->setSelectedCol(-1);
    QCOMPARE(sentOf(QAccessible::StateChanged),
        QList<Sent>({{QAccessible::StateChanged, 3, true}, {QAccessible::StateChanged, 3, true},
            {QAccessible::StateChanged, 5, true}, {QAccessible::StateChanged, 5, true}}));
    QCOMPARE(sentOf(QAccessible::SelectionAdd),
        QList<Sent>(
            {{QAccessible::SelectionAdd, 3, false}, {QAccessible::SelectionAdd, 5, false}}));
    QCOMPARE(sentOf(QAccessible::SelectionRemove),
        QList<Sent>(
            {{QAccessible::SelectionRemove, 3, false}, {QAccessible::SelectionRemove, 5, false}}));
}

void TestStringGridAccessible::movesAreAnnounced()
{
    if (!m_listening)
        QSKIP("accessibility cannot be switched on here (needs Qt's private headers)");
    // Without the focus a move is silent.
    m_grid->clearFocus();
    QCoreApplication::processEvents();
    sent.clear();
    m_grid->setCol(2);
    QVERIFY(sentOf(QAccessible::Focus).isEmpty());

    m_grid->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_grid));
    m_grid->setFocus();
    // Landing on the grid announces its current cell, after the grid itself.
    QTRY_COMPARE(sentOf(QAccessible::Focus),
        QList<Sent>({{QAccessible::Focus, -1, false}, {QAccessible::Focus, 2, false}}));
    QCOMPARE(table()->focusChild(), cell(2));
    QVERIFY(cell(2)->state().focused);
    QVERIFY(!cell(3)->state().focused);

    sent.clear();
    m_grid->setCol(5);
    QTest::keyClick(m_grid, Qt::Key_Home);
    m_grid->setCol(0); // no move: nothing to say
    QCOMPARE(sentOf(QAccessible::Focus),
        QList<Sent>({{QAccessible::Focus, 5, false}, {QAccessible::Focus, 0, false}}));
}

void TestStringGridAccessible::pressOnlyWhereClicksAct()
{
    // Nothing listens to the grid's clicks (a board row): no Press to offer.
    QVERIFY(!cell(2)->actionInterface());
    const auto listening = connect(m_grid, &StringGrid::Click, this, [] {});
    QVERIFY(cell(2)->actionInterface());
    QCOMPARE(cell(2)->actionInterface()->actionNames(),
        QStringList({QAccessibleActionInterface::pressAction()}));
    disconnect(listening);
    QVERIFY(!cell(2)->actionInterface());
}

void TestStringGridAccessible::pressActsAsAClick()
{
    QSignalSpy clicks(m_grid, &StringGrid::Click);
    QCOMPARE(cell(4)->actionInterface()->actionNames(),
        QStringList({QAccessibleActionInterface::pressAction()}));
    QList<int> cols;
    connect(m_grid, &StringGrid::Click, this, [&] { cols << m_grid->Col(); });
    press(4);
    // Like a click, it arrives from the event loop, once the reader has its answer.
    QCOMPARE(clicks.size(), 0);
    QTRY_COMPARE(cols, QList<int>({4}));
    press(4); // a second click on the same cell is a click all the same
    QTRY_COMPARE(cols, QList<int>({4, 4}));
}

void TestStringGridAccessible::pressBehindAModalBoxDoesNothing()
{
    QSignalSpy clicks(m_grid, &StringGrid::Click);
    QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("modal"), QMessageBox::Ok);
    bool pressedWhileUp = false;
    QTimer::singleShot(0, this, [&] {
        pressedWhileUp = QApplication::activeModalWidget() == &box;
        press(1);
        QCoreApplication::processEvents(); // the press arrives while the box is up
        box.accept();
    });
    box.exec();
    QVERIFY(pressedWhileUp);
    QCoreApplication::processEvents();
    QCOMPARE(clicks.size(), 0);
    QCOMPARE(m_grid->Col(), 0);
}

QTEST_MAIN(TestStringGridAccessible)
#include "tst_stringgridaccessible.moc"
