/*
 * Drives a StringGrid through its accessors and through simulated mouse and key events, then
 * checks the current column and the Click signals that result. A new grid is made before a test
 * function or data row runs and is deleted after it, so no state passes from one to the next. The
 * mouse tests show the grid, then attach a ClickLog, then send their events. Pixel positions in
 * the tables rest on one layout: a 2 px frame, 24 px cells and a 1 px line after each cell.
 */
#include "StringGrid.h"
#include "StringGridFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// The grid's cells, counts and current cell, and what the mouse and the keys
// do to them. What it paints is in tst_stringgrid_painting.

namespace {

// Records Col() at each Click, so a test sees the column the handler would see.
struct ClickLog
{
    // One entry for each Click, in order; an empty list means that none came.
    QList<int> cols;
    QMetaObject::Connection connection;
    // The slot keeps the address of this object, so a ClickLog has to stay where it was built and
    // must not be copied.
    explicit ClickLog(StringGrid &grid)
        : connection(QObject::connect(
            &grid, &StringGrid::Click, &grid, [this, &grid] { cols << grid.Col(); }))
    { }
    // The grid outlives the log, which is a local of the test. Without this, a later Click would
    // append to a list that is gone.
    ~ClickLog() { QObject::disconnect(connection); }
};

} // namespace

// moc needs QObject to be the first base. The fixture supplies m_grid, which the tests share.
class TestStringGrid : public QObject, private StringGridFixture
{
    Q_OBJECT

private slots:
    // QTest finds init and cleanup by their names and runs them around each test function, or
    // around each row of one that has data.
    void init();
    void cleanup();

    void defaults();
    void visibleCounts_data();
    void visibleCounts();
    void click_data();
    void click();
    void drag_data();
    void drag();
    void doubleClick_data();
    void doubleClick();
    void keys_data();
    void keys();
    void otherKeysGoToBase();
    void outsideTheCells_data();
    void outsideTheCells();
    void resizingKeepsTheGridConsistent();
};

void TestStringGrid::init()
{
    m_grid = new StringGrid;
}

void TestStringGrid::cleanup()
{
    delete m_grid;
    m_grid = nullptr;
}

void TestStringGrid::defaults()
{
    StringGrid &grid = *m_grid;
    QCOMPARE(grid.ColCount(), 8);
    QCOMPARE(grid.RowCount(), 1);
    QCOMPARE(grid.FixedCols(), 0);
    QCOMPARE(grid.FixedRows(), 0);
    for (int col = 0; col < grid.ColCount(); ++col)
        QCOMPARE(grid.ColWidths(col), 24);
    QCOMPARE(grid.RowHeights(0), 24);
    QCOMPARE(grid.Col(), 0);
    QCOMPARE(grid.focusPolicy(), Qt::StrongFocus);

    grid.resize(FittedSize);
    QCOMPARE(grid.frameWidth(), 2);
    // Eight cells and the seven lines between them take 8 * 24 + 7 = 199 px. The frame adds 2 px
    // on each side, which makes 203 by 28; the line after the last cell is not part of the fitted
    // size.
    QCOMPARE(grid.contentsRect(), QRect(2, 2, 199, 24));
    QCOMPARE(grid.sizeHint(), FittedSize);
    // Cell c starts 25 px after cell c - 1: 24 px of cell and a 1 px line.
    QCOMPARE(grid.CellRect(0, 0), QRect(2, 2, 24, 24));
    QCOMPARE(grid.CellRect(7, 0), QRect(177, 2, 24, 24));
}

void TestStringGrid::visibleCounts_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");

    // Only whole cells count. Inside the frame n columns need 25 * n - 1 px, 174 for seven and 199
    // for eight. A width of 202 leaves 198 and shows seven, 178 leaves exactly 174, and 177 leaves
    // 173 and shows six. A height of 27 leaves 23, too little for a row of 24.
    QTest::newRow("fitted") << FittedSize << 8 << 1;
    QTest::newRow("one px narrow and short") << QSize(202, 27) << 7 << 0;
    QTest::newRow("plain sum of widths") << QSize(192, 24) << 7 << 0;
    QTest::newRow("seven fit exactly") << QSize(178, 28) << 7 << 1;
    QTest::newRow("seven less one px") << QSize(177, 28) << 6 << 1;
    QTest::newRow("last line shown") << QSize(204, 29) << 8 << 1;
    QTest::newRow("much larger") << QSize(400, 100) << 8 << 1;
    QTest::newRow("frame only") << QSize(4, 4) << 0 << 0;
}

void TestStringGrid::visibleCounts()
{
    QFETCH(QSize, size);
    m_grid->resize(size);
    QTEST(m_grid->VisibleColCount(), "cols");
    QTEST(m_grid->VisibleRowCount(), "rows");
}

void TestStringGrid::click_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("expectedCol"); // -1: no click, Col stays 0

    // Cell 0 is in the loop too: Col is 0 already, and the click must still be reported although
    // it moves nothing.
    for (int col = 0; col < 8; ++col) {
        // Centre of cell c in a fitted grid.
        QTest::addRow("cell %d", col)
            << FittedSize << Qt::LeftButton << QPoint(14 + 25 * col, 14) << col;
    }
    // Cell 3 covers x 77 to 100. The line at 101 belongs to the cell before it, and cell 4 starts
    // at 102.
    QTest::newRow("line after cell 3") << FittedSize << Qt::LeftButton << QPoint(101, 14) << 3;
    QTest::newRow("first pixel of cell 4") << FittedSize << Qt::LeftButton << QPoint(102, 14) << 4;
    // x 89 is the centre of cell 3, so it is the button alone that makes this no click.
    QTest::newRow("right button") << FittedSize << Qt::RightButton << QPoint(89, 14) << -1;
    QTest::newRow("frame") << FittedSize << Qt::LeftButton << QPoint(1, 14) << -1;
    // The last cell ends at x 200 and its line is at 201, so 230 hits neither.
    QTest::newRow("past last column") << QSize(260, 28) << Qt::LeftButton << QPoint(230, 14) << -1;
    QTest::newRow("below the row") << QSize(203, 60) << Qt::LeftButton << QPoint(64, 40) << -1;
}

void TestStringGrid::click()
{
    QFETCH(QSize, size);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pos);
    QFETCH(int, expectedCol);

    showGrid(size);
    ClickLog log(*m_grid);
    QTest::mousePress(m_grid, button, {}, pos);
    QTest::mouseRelease(m_grid, button, {}, pos);

    if (expectedCol < 0) {
        QCOMPARE(log.cols, QList<int>());
        QCOMPARE(m_grid->Col(), 0);
    } else {
        QCOMPARE(log.cols, QList<int>({expectedCol}));
        QCOMPARE(m_grid->Col(), expectedCol);
    }
}

void TestStringGrid::drag_data()
{
    QTest::addColumn<int>("pressCol"); // -1: past the last column
    QTest::addColumn<QList<int>>("moveCols"); // -1: past the last column
    QTest::addColumn<int>("releaseCol");
    QTest::addColumn<QList<int>>("expectedClicks");

    QTest::newRow("2 to 5") << 2 << QList<int> {3, 4, 5} << 5 << QList<int> {5};
    QTest::newRow("6 back to 1") << 6 << QList<int> {4, 1} << 1 << QList<int> {1};
    // Leaving the cells keeps column 2, coming back takes 4, and the release reports 4 once.
    QTest::newRow("out and back") << 2 << QList<int> {-1, 4} << 4 << QList<int> {4};
    QTest::newRow("release outside keeps last cell")
        << 2 << QList<int> {5, -1} << -1 << QList<int> {5};
    // A press that hits no cell starts no drag: moving over cell 4 leaves Col at 0, and the
    // release there is no click.
    QTest::newRow("press outside") << -1 << QList<int> {4} << 4 << QList<int> {};
}

void TestStringGrid::drag()
{
    QFETCH(int, pressCol);
    QFETCH(QList<int>, moveCols);
    QFETCH(int, releaseCol);
    QFETCH(QList<int>, expectedClicks);

    // Wider than the cells need, so that x 240 lies inside the grid but past its last column.
    showGrid(QSize(260, 28));
    const auto point
        = [this](int col) { return col < 0 ? QPoint(240, 14) : cellCentre(*m_grid, col); };
    ClickLog log(*m_grid);
    QTest::mousePress(m_grid, Qt::LeftButton, {}, point(pressCol));
    // The column the test expects, kept in step with the moves. A press outside leaves the 0 of a
    // new grid.
    int current = pressCol < 0 ? 0 : pressCol;
    for (int col : moveCols) {
        QTest::mouseMove(m_grid, point(col));
        if (pressCol >= 0 && col >= 0)
            current = col;
        QCOMPARE(m_grid->Col(), current); // follows the pointer while the button is held
    }
    // Moving changes the column silently; Click waits for the release.
    QCOMPARE(log.cols, QList<int>());
    QTest::mouseRelease(m_grid, Qt::LeftButton, {}, point(releaseCol));
    QCOMPARE(log.cols, expectedClicks);
}

void TestStringGrid::doubleClick_data()
{
    // The two presses on one cell's centre, or on the last pixel of a cell
    // and the first of the next: three pixels apart, near enough for a double
    // click.
    QTest::addColumn<int>("firstCol");
    QTest::addColumn<int>("secondCol");
    QTest::addColumn<QList<int>>("clicks");

    // The second press of a double click on the same cell is not a click of its own. On another
    // cell it is, so that two quick picks side by side both count.
    QTest::newRow("on one cell") << 3 << 3 << QList<int>({3});
    QTest::newRow("either side of a line") << 3 << 4 << QList<int>({3, 4});
}

void TestStringGrid::doubleClick()
{
    // What X delivers for a double click: press, release, double click, release.
    QFETCH(int, firstCol);
    QFETCH(int, secondCol);
    QFETCH(QList<int>, clicks);
    showGrid(FittedSize);
    ClickLog log(*m_grid);
    QPoint first = cellCentre(*m_grid, firstCol);
    QPoint second = first;
    if (secondCol != firstCol) {
        // The edges that face each other across the line, so the two presses are as close as two
        // cells allow.
        first.setX(m_grid->CellRect(firstCol, 0).right());
        second.setX(m_grid->CellRect(secondCol, 0).left());
    }
    QTest::mousePress(m_grid, Qt::LeftButton, {}, first);
    QTest::mouseRelease(m_grid, Qt::LeftButton, {}, first);
    QTest::mouseDClick(m_grid, Qt::LeftButton, {}, second);
    QTest::mouseRelease(m_grid, Qt::LeftButton, {}, second);
    QCOMPARE(log.cols, clicks);

    // A later click on the same cell is a click again.
    QTest::mouseClick(m_grid, Qt::LeftButton, {}, second);
    // The append changes the fetched list and hands it on, so this expects the earlier clicks and
    // one more.
    QCOMPARE(log.cols, clicks << secondCol);
}

void TestStringGrid::keys_data()
{
    QTest::addColumn<int>("startCol");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("expectedCol");
    QTest::addColumn<int>("clicks");

    // A key that changes the column gives one Click. At either end, or where there is no other row
    // to go to, the column stays and no Click comes.
    QTest::newRow("Right 0") << 0 << Qt::Key_Right << 1 << 1;
    QTest::newRow("Right 6") << 6 << Qt::Key_Right << 7 << 1;
    QTest::newRow("Right at last") << 7 << Qt::Key_Right << 7 << 0;
    QTest::newRow("Left 4") << 4 << Qt::Key_Left << 3 << 1;
    QTest::newRow("Left at first") << 0 << Qt::Key_Left << 0 << 0;
    QTest::newRow("Home 5") << 5 << Qt::Key_Home << 0 << 1;
    QTest::newRow("Home at first") << 0 << Qt::Key_Home << 0 << 0;
    QTest::newRow("End 2") << 2 << Qt::Key_End << 7 << 1;
    QTest::newRow("End at last") << 7 << Qt::Key_End << 7 << 0;
    QTest::newRow("Up, one row") << 3 << Qt::Key_Up << 3 << 0;
    QTest::newRow("Down, one row") << 3 << Qt::Key_Down << 3 << 0;
}

void TestStringGrid::keys()
{
    QFETCH(int, startCol);
    QFETCH(Qt::Key, key);
    QFETCH(int, expectedCol);
    QFETCH(int, clicks);

    showGrid(FittedSize);
    // Set before the log is attached, so the log holds only what the key does.
    m_grid->setCol(startCol);
    ClickLog log(*m_grid);
    QTest::keyClick(m_grid, key);
    QCOMPARE(m_grid->Col(), expectedCol);
    QCOMPARE(log.cols, clicks ? QList<int> {expectedCol} : QList<int> {});
}

void TestStringGrid::otherKeysGoToBase()
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    // The layout gives both grids to the form, which deletes them. m_grid is left unused here,
    // since Tab needs a second grid to go to.
    auto *first = new StringGrid;
    auto *second = new StringGrid;
    layout->addWidget(first);
    layout->addWidget(second);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    first->setFocus();
    QSignalSpy clicks(first, &StringGrid::Click);

    // Built by hand because keyClick makes its own event, and the test has to read the accepted
    // flag afterwards.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(first, &letter);
    // Still unaccepted after the grid and its parent have had it, so the grid did not swallow a
    // key it has no use for.
    QVERIFY(!letter.isAccepted());

    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(second->hasFocus());
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(first->Col(), 0);
}

void TestStringGrid::outsideTheCells_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");

    // One index is out of range in each row and the other is 0. The test relies on this to tell
    // which of the two sizes to set.
    QTest::newRow("one column past the end") << 8 << 0;
    QTest::newRow("one row past the end") << 0 << 1;
    QTest::newRow("before the first column") << -1 << 0;
    QTest::newRow("before the first row") << 0 << -1;
}

// Calls outside the cells read nothing and change nothing.
void TestStringGrid::outsideTheCells()
{
    QFETCH(int, col);
    QFETCH(int, row);

    StringGrid &grid = *m_grid;
    // A different letter in each cell, so that a write landing on a neighbour would show.
    for (int c = 0; c < grid.ColCount(); ++c)
        grid.setCells(c, 0, QString(QChar(u'A' + c)));
    const QSize hint = grid.sizeHint();

    grid.setCells(col, row, QStringLiteral("X"));
    // The size of the column or row that lies outside.
    if (row == 0)
        grid.setColWidths(col, 50);
    else
        grid.setRowHeights(row, 50);
    QCOMPARE(grid.Cells(col, row), QString());
    QCOMPARE(grid.CellRect(col, row), QRect());
    for (int c = 0; c < grid.ColCount(); ++c) {
        QCOMPARE(grid.Cells(c, 0), QString(QChar(u'A' + c)));
        QCOMPARE(grid.ColWidths(c), 24);
    }
    QCOMPARE(grid.RowHeights(0), 24);
    // A width of 50 stored for column 8, or a height for row 1, could show up here even if the
    // real cells kept theirs.
    QCOMPARE(grid.sizeHint(), hint);
}

// Fewer columns or rows take the current and the selected cell along, and a
// negative count is none; the grid still paints and answers for its cells.
void TestStringGrid::resizingKeepsTheGridConsistent()
{
    StringGrid &grid = *m_grid;
    showGrid(FittedSize);
    grid.setCol(7);
    grid.setSelectedCol(5);
    // Columns 0 to 4 remain. The current column 7 is pulled back to the last one, 4, while the
    // selected column 5 is dropped to -1, no selection.
    grid.setColCount(5);
    QCOMPARE(grid.ColCount(), 5);
    QCOMPARE(grid.Col(), 4);
    QCOMPARE(grid.selectedCol(), -1);
    QVERIFY(grid.CellRect(grid.Col(), grid.Row()).isValid());
    QCOMPARE(grid.Cells(4, 0), QString());

    grid.setRowCount(-1);
    QCOMPARE(grid.RowCount(), 0);
    // With no rows there is no valid current row, yet Row stays at 0 and does not go negative.
    QCOMPARE(grid.Row(), 0);
    QCOMPARE(grid.Cells(0, 0), QString());
    QCOMPARE(grid.CellRect(0, 0), QRect());
    // No row height is left, only the frame above and below: 2 * 2 = 4 px.
    QCOMPARE(grid.sizeHint().height(), 2 * grid.frameWidth());
    // Grabbing forces a paint with no rows, which must get through without a cell to draw.
    QVERIFY(!grid.grab().isNull());

    grid.setRowCount(1);
    // Read before it is written: the row that came back has to have its cells again, and they are
    // empty.
    QCOMPARE(grid.Cells(4, 0), QString());
    grid.setCells(4, 0, QStringLiteral("E"));
    QCOMPARE(grid.Cells(4, 0), QStringLiteral("E"));
}

// Widgets need an application object, which this macro makes before it runs the tests.
QTEST_MAIN(TestStringGrid)
#include "tst_stringgrid.moc"
