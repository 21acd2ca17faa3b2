/*
 * Tests that SizeGridToCells gives a StringGrid the smallest size at which all its columns and
 * rows are visible, whatever size it had before, but stays within the widget's maximum. Two
 * data-driven tests build a grid from their row's values, size it and compare the result. The last
 * does the same for a grid placed in a form on screen. Each test sizes its grid twice, as a grid
 * that already fits must keep its size.
 */
#include "StringGrid.h"
#include "VorkelUtils.h"

#include <QTest>

class TestVorkelUtils : public QObject
{
    Q_OBJECT

private slots:
    void sizeGridToCells_data();
    void sizeGridToCells();
    void stopsAtTheMaximum_data();
    void stopsAtTheMaximum();
    void sizesAChildOfAShownForm();
};

void TestVorkelUtils::sizeGridToCells_data()
{
    QTest::addColumn<QList<int>>("colWidths");
    QTest::addColumn<QList<int>>("rowHeights");
    QTest::addColumn<QSize>("start");
    QTest::addColumn<QSize>("expected");

    const QList<int> eight(8, 24);
    // n cells of w: n * (w + 1) px with their lines, less the last line, plus a 2 px frame each
    // side.
    QTest::newRow("8 x 24 from the stored size")
        << eight << QList<int> {24} << QSize(209, 33) << QSize(203, 28);
    QTest::newRow("8 x 24 from nothing")
        << eight << QList<int> {24} << QSize(0, 0) << QSize(203, 28);
    QTest::newRow("8 x 24 from too large")
        << eight << QList<int> {24} << QSize(640, 300) << QSize(203, 28);
    // Both axes follow the same sum: 3 * 31 - 1 + 4 = 96 wide and 2 * 21 - 1 + 4 = 45 high.
    QTest::newRow("3 x 30, 2 rows of 20")
        << QList<int>(3, 30) << QList<int> {20, 20} << QSize(100, 100) << QSize(96, 45);
    // Unequal cells add up one by one: 10 + 40 + 5 with 2 inner lines and 4 px of frame is 61, and
    // 12 + 30 + 1 with the same is 49.
    QTest::newRow("mixed widths and heights")
        << QList<int> {10, 40, 5} << QList<int> {12, 30, 1} << QSize(50, 50) << QSize(61, 49);
    QTest::newRow("one cell") << QList<int> {24} << QList<int> {24} << QSize(209, 33)
                              << QSize(28, 28);
}

void TestVorkelUtils::sizeGridToCells()
{
    QFETCH(QList<int>, colWidths);
    QFETCH(QList<int>, rowHeights);
    QFETCH(QSize, start);
    QFETCH(QSize, expected);

    StringGrid grid;
    grid.setColCount(colWidths.size());
    for (int col = 0; col < colWidths.size(); ++col)
        grid.setColWidths(col, colWidths.at(col));
    grid.setRowCount(rowHeights.size());
    for (int row = 0; row < rowHeights.size(); ++row)
        grid.setRowHeights(row, rowHeights.at(row));
    grid.resize(start);

    SizeGridToCells(&grid);
    QCOMPARE(grid.size(), expected);
    QCOMPARE(grid.VisibleColCount(), grid.ColCount());
    QCOMPARE(grid.VisibleRowCount(), grid.RowCount());

    // The smallest such size: one pixel less hides the last column and the last row.
    grid.resize(expected - QSize(1, 1));
    // For the one-cell row this expects 0 visible columns: a cell that is cut off does not count
    // as visible.
    QCOMPARE(grid.VisibleColCount(), grid.ColCount() - 1);
    QCOMPARE(grid.VisibleRowCount(), grid.RowCount() - 1);

    grid.resize(expected);
    SizeGridToCells(&grid);
    QCOMPARE(grid.size(), expected);
}

void TestVorkelUtils::stopsAtTheMaximum_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QSize>("expected");

    // Eight 24 px columns and one 24 px row need 203 x 28.
    const int none = QWIDGETSIZE_MAX;
    // An equal minimum and maximum width fix the width at 150, while the height is free to shrink
    // to 28.
    QTest::newRow("fixed width below the plain sum")
        << QSize(150, 0) << QSize(150, none) << QSize(150, 28);
    QTest::newRow("fixed size") << QSize(100, 20) << QSize(100, 20) << QSize(100, 20);
    QTest::newRow("maximum height") << QSize(0, 0) << QSize(none, 20) << QSize(203, 20);
    QTest::newRow("maximum one pixel short") << QSize(0, 0) << QSize(202, 27) << QSize(202, 27);
    QTest::newRow("maximum just enough") << QSize(0, 0) << QSize(203, 28) << QSize(203, 28);
    QTest::newRow("maximum to spare") << QSize(0, 0) << QSize(300, 100) << QSize(203, 28);
}

void TestVorkelUtils::stopsAtTheMaximum()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(QSize, expected);

    StringGrid grid;
    grid.setColCount(8);
    for (int col = 0; col < 8; ++col)
        grid.setColWidths(col, 24);
    grid.setRowCount(1);
    grid.setRowHeights(0, 24);
    grid.setMinimumSize(minimum);
    grid.setMaximumSize(maximum);
    // Qt clamps this to the limits set above, so the start differs by row: 150 x 33 for the fixed
    // width, 202 x 27 for the maximum one pixel short.
    grid.resize(209, 33);

    SizeGridToCells(&grid);
    QCOMPARE(grid.size(), expected);
    SizeGridToCells(&grid);
    QCOMPARE(grid.size(), expected);
}

void TestVorkelUtils::sizesAChildOfAShownForm()
{
    QWidget form;
    form.resize(632, 448);
    auto *grid = new StringGrid(&form);
    grid->setGeometry(360, 48, 209, 33);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Only the size may change here: the comparison covers the whole geometry, so the corner must
    // stay at 360, 48.
    SizeGridToCells(grid);
    QCOMPARE(grid->geometry(), QRect(360, 48, 203, 28));
    SizeGridToCells(grid);
    QCOMPARE(grid->geometry(), QRect(360, 48, 203, 28));
}

QTEST_MAIN(TestVorkelUtils)
#include "tst_vorkelutils.moc"
