/*
 * Plays a puzzle by its clicks with known player strengths and checks what a solve leaves behind:
 * the log, the counts, the board and the picks. A FakePlatform sits under the DrivenPuzzle and
 * records the calls it gets, so a test can also check what a solve asks of the platform. The
 * strengths have to be set before the clicks, since the winners follow from them. One test
 * compares whole logs from a data table; the other two make picks by hand first, then check what
 * the solve keeps and what it drops.
 */
#include "BoardRows.h"
#include "DrivenPuzzle.h"
#include "LogText.h"
#include "Orders.h"
#include "Puzzle.h"

#include <QStringList>
#include <QTest>

#include <array>

namespace {

// The headings open the three stages of a solved log. Logs are compared as exact text, so a change
// of wording or spacing has to be made here too.
const QString Heading1 = QStringLiteral("Form 4 sorted lists of 2 players each");
const QString Heading2 = QStringLiteral("Form 2 sorted lists of 4 players each");
const QString Heading3 = QStringLiteral("Form final sorted list of 8 players");

QStringList logOf(const Puzzle &puzzle)
{
    return logText(puzzle);
}

} // namespace

class TestSolver : public QObject
{
    Q_OBJECT

private slots:
    void knownOrders_data();
    void knownOrders();
    void solveTwiceKeepsOtherRows();
    void solveDiscardsTheAttempt();
};

void TestSolver::knownOrders_data()
{
    // The position in the list is the player, 0 for A to 7 for H, and the larger number wins.
    QTest::addColumn<QList<int>>("strength");
    QTest::addColumn<QStringList>("log");

    // A and B both beat C, which empties their list, so D is appended to that merge without a
    // match. The same happens in the other merges: 4 + 2 + 2 + 4 = 12.
    QTest::newRow("A strongest")
        << QList<int> {7, 6, 5, 4, 3, 2, 1, 0}
        << QStringList {Heading1, "Match 1:  Player A over  Player B",
               "Match 2:  Player C over  Player D", "Match 3:  Player E over  Player F",
               "Match 4:  Player G over  Player H", Heading2, "Match 5:  Player A over  Player C",
               "Match 6:  Player B over  Player C", "Match 7:  Player E over  Player G",
               "Match 8:  Player F over  Player G", Heading3, "Match 9:  Player A over  Player E",
               "Match 10:  Player B over  Player E", "Match 11:  Player C over  Player E",
               "Match 12:  Player D over  Player E"};
    // The mirror case: the later list wins each match, so D and C beat B and A is appended without
    // a match. Again 12.
    QTest::newRow("H strongest")
        << QList<int> {0, 1, 2, 3, 4, 5, 6, 7}
        << QStringList {Heading1, "Match 1:  Player B over  Player A",
               "Match 2:  Player D over  Player C", "Match 3:  Player F over  Player E",
               "Match 4:  Player H over  Player G", Heading2, "Match 5:  Player D over  Player B",
               "Match 6:  Player C over  Player B", "Match 7:  Player H over  Player F",
               "Match 8:  Player G over  Player F", Heading3, "Match 9:  Player H over  Player D",
               "Match 10:  Player G over  Player D", "Match 11:  Player F over  Player D",
               "Match 12:  Player E over  Player D"};
    // A > E > C > G > B > F > D > H: every merge alternates, 4 + 3 + 3 + 7.
    QTest::newRow("17 comparisons")
        << QList<int> {7, 3, 5, 1, 6, 2, 4, 0}
        << QStringList {Heading1, "Match 1:  Player A over  Player B",
               "Match 2:  Player C over  Player D", "Match 3:  Player E over  Player F",
               "Match 4:  Player G over  Player H", Heading2, "Match 5:  Player A over  Player C",
               "Match 6:  Player C over  Player B", "Match 7:  Player B over  Player D",
               "Match 8:  Player E over  Player G", "Match 9:  Player G over  Player F",
               "Match 10:  Player F over  Player H", Heading3, "Match 11:  Player A over  Player E",
               "Match 12:  Player E over  Player C", "Match 13:  Player C over  Player G",
               "Match 14:  Player G over  Player B", "Match 15:  Player B over  Player F",
               "Match 16:  Player F over  Player D", "Match 17:  Player D over  Player H"};
}

void TestSolver::knownOrders()
{
    QFETCH(QList<int>, strength);
    QFETCH(QStringList, log);

    // Declared before the puzzle, so that it outlives the puzzle that reports to it.
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    const Order order = orderOf(strength);
    puzzle.setStrength(order);
    // Three entries of the log are headings and the others are one match each: 15 entries give 12
    // matches, 20 give 17.
    const int comparisons = log.size() - 3;
    // The count is known before any solving, and asking for it must not reach the platform.
    QCOMPARE(puzzle.bestCount(), comparisons);
    QVERIFY(platform.calls().empty());

    puzzle.SolveBtnClick();
    QCOMPARE(logOf(puzzle), log);
    QCOMPARE(puzzle.log().itemIndex(), log.size() - 1);
    QCOMPARE(puzzle.matchCount(), comparisons);
    QCOMPARE(puzzle.matchLabel(), std::to_string(comparisons));
    QCOMPARE(rowOf(puzzle, 0), rankingLetters(order));
    QVERIFY(puzzle.rankingDone());
    QCOMPARE(puzzle.bestCount(), comparisons);
    // Only the shown result yields, once, with no pause to speak of.
    QCOMPARE(platform.calls(), (std::vector<std::string> {"repaint", "pause 0"}));
}

void TestSolver::solveTwiceKeepsOtherRows()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    // B 7, F 6, D 5, H 4, G 3, A 2, E 1, C 0: hence BFDHGAEC in row 0 after the solve.
    puzzle.setStrength({2, 7, 0, 5, 1, 6, 3, 4});
    // B over A in row 0, then D over C in row 1.
    puzzle.PlayerGridClick(1, 0);
    puzzle.PlayerGridClick(2, 1);
    puzzle.PlayerGridClick(1, 3);
    puzzle.PlayerGridClick(2, 2);
    QCOMPARE(rowOf(puzzle, 1), QStringLiteral("DC      "));

    puzzle.SolveBtnClick();
    const QStringList first = logOf(puzzle);
    const Board board = puzzle.board();
    // A second solve has to replace the log and row 0, not add to them.
    puzzle.SolveBtnClick();
    QCOMPARE(logOf(puzzle), first);
    QVERIFY(puzzle.board() == board);
    QCOMPARE(rowOf(puzzle, 0), QStringLiteral("BFDHGAEC"));
    QCOMPARE(rowOf(puzzle, 1), QStringLiteral("DC      "));
    for (int r = 2; r < Board::Rows; ++r)
        QVERIFY(puzzle.board().isEmptyRow(r));
}

void TestSolver::solveDiscardsTheAttempt()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    // Two matches, A over H and C over D, then F picked with no opponent yet: the solve meets an
    // attempt that is half way through a pick.
    puzzle.PlayerGridClick(1, 0);
    puzzle.PlayerGridClick(2, 7);
    puzzle.PlayerGridClick(1, 3);
    puzzle.PlayerGridClick(2, 2);
    puzzle.PlayerGridClick(1, 5);
    QCOMPARE(puzzle.matchCount(), 2);

    puzzle.SolveBtnClick();
    QCOMPARE(puzzle.matchCount(), 12);
    const QStringList log = logOf(puzzle);
    QCOMPARE(log.size(), 15);
    QCOMPARE(log.first(), Heading1);
    // A solved match has two spaces after its colon. This pattern has one, so it finds lines of
    // another form that were left in the log.
    QCOMPARE(log.filter(QStringLiteral(": Player")), QStringList {});
    QCOMPARE(rowOf(puzzle, 0), QStringLiteral("ABCDEFGH"));
    QCOMPARE(rowOf(puzzle, 1), QStringLiteral("CD      "));
    QVERIFY(puzzle.rankingDone());

    // The next pick starts over and is the first pick of a new attempt.
    puzzle.PlayerGridClick(2, 4);
    QVERIFY(!puzzle.rankingDone());
    QCOMPARE(puzzle.matchCount(), 0);
    QCOMPARE(puzzle.log().count(), 0);
    // -1 means no pick. F, picked in the first grid before the solve, must not be paired with E
    // here.
    QCOMPARE(puzzle.pick1(), -1);
    QCOMPARE(puzzle.pick2(), 4);
    for (int r = 0; r < Board::Rows; ++r)
        QVERIFY(puzzle.board().isEmptyRow(r));
    QCOMPARE(puzzle.bestCount(), 12);
}

// No application object is made, so these tests can't use widgets or wait on an event loop.
QTEST_APPLESS_MAIN(TestSolver)
#include "tst_solver.moc"
