/*
 * Checks what Board's calls do to a grid whose rows hold chains packed from cell 0, one character
 * per cell. Most cases come from a data table: boardOf() builds a Board from one string per row, a
 * single call is made on it, and its answer or the rows read back with rowsOf() are compared with
 * the table. Blanks after a chain and empty rows at the bottom are left out of the expected lists.
 * Each case builds its own Board, so no case depends on another.
 */
#include "Board.h"
#include "BoardRows.h"

#include <QStringList>
#include <QTest>

class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void emptyStringsUntilCleared();
    void insertCell_data();
    void insertCell();
    void deleteRankRow_data();
    void deleteRankRow();
    void containingRow_data();
    void containingRow();
    void complete_data();
    void complete();
};

void TestBoard::emptyStringsUntilCleared()
{
    Board b;
    for (int r = 0; r < Board::Rows; ++r) {
        for (int c = 0; c < Board::Cols; ++c)
            QCOMPARE(QString::fromStdString(b.cell(r, c)), QString());
    }
    // Gives clear() a cell with a real value to wipe, besides those that still hold empty strings.
    b.setCell(3, 4, "E");
    b.clear();
    for (int r = 0; r < Board::Rows; ++r) {
        QVERIFY(b.isEmptyRow(r));
        for (int c = 0; c < Board::Cols; ++c)
            QCOMPARE(QString::fromStdString(b.cell(r, c)), QStringLiteral(" "));
    }
}

// Inserting moves the cells from col on one place right, and what was in cell 7 falls off: X at
// col 2 of ABCDEFGH gives ABXCDEFG, with H gone.
void TestBoard::insertCell_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("from"); // when 0 or more, s is that cell of the same row
    QTest::addColumn<QStringList>("after");

    QTest::newRow("middle") << QStringList {"ABC"} << 0 << 1 << "D" << -1 << QStringList {"ADBC"};
    QTest::newRow("head") << QStringList {"ABC"} << 0 << 0 << "D" << -1 << QStringList {"DABC"};
    QTest::newRow("after the end")
        << QStringList {"ABC"} << 0 << 3 << "D" << -1 << QStringList {"ABCD"};
    QTest::newRow("full row drops cell 7")
        << QStringList {"ABCDEFGH"} << 0 << 2 << "X" << -1 << QStringList {"ABXCDEFG"};
    QTest::newRow("col 7 overwrites")
        << QStringList {"ABCDEFGH"} << 0 << 7 << "X" << -1 << QStringList {"ABCDEFGX"};
    // Cells 2 to 6 stay blank, hence the five spaces between B and C.
    QTest::newRow("col 7 moves nothing")
        << QStringList {"AB"} << 0 << 7 << "C" << -1 << QStringList {"AB     C"};
    QTest::newRow("other rows kept")
        << QStringList {"AB", "CD", "EF"} << 1 << 1 << "G" << -1 << QStringList {"AB", "CGD", "EF"};
    QTest::newRow("last row") << QStringList {"AB", "", "", "", "", "", "", "CD"} << 7 << 0 << "E"
                              << -1 << QStringList {"AB", "", "", "", "", "", "", "ECD"};
    // The new value is cell 2 of the row being shifted. It must be the C from before the move:
    // read again after the shift, cell 2 would hold B and the row would become BABCD.
    QTest::newRow("a cell of the same row")
        << QStringList {"ABCD"} << 0 << 0 << "" << 2 << QStringList {"CABCD"};
}

void TestBoard::insertCell()
{
    QFETCH(QStringList, before);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, s);
    QFETCH(int, from);
    QFETCH(QStringList, after);

    Board b = boardOf(before);
    // The result of cell() goes straight into the call, with no named copy that would hide a value
    // changing during the shift.
    if (from >= 0)
        b.InsertCell(row, col, b.cell(row, from));
    else
        b.InsertCell(row, col, s.toStdString());
    QCOMPARE(rowsOf(b), after);
}

void TestBoard::deleteRankRow_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");

    // Fills all eight rows, so that closing a gap has to bring up row 7 as well.
    const QStringList eight {"AB", "BC", "CD", "DE", "EF", "FG", "GH", "AH"};
    QTest::newRow("row 0 of three")
        << QStringList {"AB", "CDE", "FG"} << 0 << QStringList {"CDE", "FG"};
    QTest::newRow("middle of three")
        << QStringList {"AB", "CDE", "FG"} << 1 << QStringList {"AB", "FG"};
    QTest::newRow("only chain") << QStringList {"ABCDEFGH"} << 0 << QStringList {};
    QTest::newRow("row 7 only blanks") << eight << 7 << eight.mid(0, 7);
    QTest::newRow("row 3 of eight")
        << eight << 3 << QStringList {"AB", "BC", "CD", "EF", "FG", "GH", "AH"};
    QTest::newRow("empty row closes nothing") << QStringList {"AB"} << 4 << QStringList {"AB"};
}

void TestBoard::deleteRankRow()
{
    QFETCH(QStringList, before);
    QFETCH(int, row);
    QFETCH(QStringList, after);

    Board b = boardOf(before);
    b.DeleteRankRow(row);
    QCOMPARE(rowsOf(b), after);
    // The freed last row must hold single spaces, as after clear(), not the empty strings of a new
    // board.
    QVERIFY(b.isEmptyRow(Board::Rows - 1));
    for (int c = 0; c < Board::Cols; ++c)
        QCOMPARE(QString::fromStdString(b.cell(Board::Rows - 1, c)), QStringLiteral(" "));
}

// The expected answer is the lowest other row whose chain holds this row's letters in the same
// order, gaps allowed, or -1 when there is none.
void TestBoard::containingRow_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("containing");

    QTest::newRow("equal chain") << QStringList {"AB", "AB"} << 0 << 1;
    QTest::newRow("equal chain, other way") << QStringList {"AB", "AB"} << 1 << 0;
    QTest::newRow("ordered subsequence") << QStringList {"BD", "ABCD"} << 0 << 1;
    QTest::newRow("wrong order") << QStringList {"BD", "DBA"} << 0 << -1;
    QTest::newRow("reversed pair") << QStringList {"BA", "AB"} << 0 << -1;
    QTest::newRow("longer is not contained") << QStringList {"ABCD", "BD"} << 0 << -1;
    QTest::newRow("not in itself") << QStringList {"AB"} << 0 << -1;
    // Rows 2, 3 and 4 all hold B before D; row 2 is the answer.
    QTest::newRow("lowest index wins") << QStringList {"CE", "BD", "ABCD", "BCD", "BD"} << 1 << 2;
    QTest::newRow("lowest index, before r") << QStringList {"BD", "ABCD", "BCD", "BD"} << 3 << 0;
    // The chain of row 1 ends at the blank in cell 2, so its C does not count.
    QTest::newRow("stops at the first Blank") << QStringList {"AC", "AB C"} << 0 << -1;
    QTest::newRow("full chain in equal chain")
        << QStringList {"ABCDEFGH", "BACDEFGH", "ABCDEFGH"} << 0 << 2;
    QTest::newRow("full chain not in shorter") << QStringList {"ABCDEFGH", "ABCDEFG"} << 0 << -1;
    QTest::newRow("seven in full chain") << QStringList {"ABCDEFGH", "ABCDEFG"} << 1 << 0;
    QTest::newRow("head and tail only") << QStringList {"ABCDEFGH", "AH"} << 1 << 0;
}

void TestBoard::containingRow()
{
    QFETCH(QStringList, rows);
    QFETCH(int, row);
    QFETCH(int, containing);

    QCOMPARE(boardOf(rows).ContainingRow(row), containing);
}

void TestBoard::complete_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("complete");

    QTest::newRow("empty board") << QStringList {} << false;
    QTest::newRow("row 0 full") << QStringList {"HGFEDCBA"} << true;
    QTest::newRow("row 0 seven") << QStringList {"HGFEDCB"} << false;
    QTest::newRow("full chain in row 1") << QStringList {"ABC", "ABCDEFGH"} << false;
    // Seven blanks put A in cell 7 of row 0, which alone decides the answer.
    QTest::newRow("only cell 7 counts") << QStringList {"       A"} << true;
}

void TestBoard::complete()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, complete);

    QCOMPARE(boardOf(rows).isComplete(), complete);
}

QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"
