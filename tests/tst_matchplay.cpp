#include "BoardRows.h"
#include "DrivenPuzzle.h"
#include "LogText.h"
#include "Orders.h"
#include "Puzzle.h"
#include "PuzzleChecks.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

using Calls = std::vector<std::string>;

const Order AStrongest {7, 6, 5, 4, 3, 2, 1, 0};

} // namespace

class TestMatchPlay : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void samePlayerTwiceIgnored();
    void changingAPick();
    void clearingThePicks_data();
    void clearingThePicks();
    void pickAfterFinishedRankingStartsOver();
    void matchCallSequence();
    void matchStopsAtItsPause();
    void logLines();
    void activationDuringVerdict();
    void completeOnceResultsFixTheOrder_data();
    void completeOnceResultsFixTheOrder();
    void startOverForgetsTheResults();
    void opponents_data();
    void opponents();
    void showRanksKeepsResultsAndBoardTogether();
};

void TestMatchPlay::verdicts_data()
{
    QTest::addColumn<QList<int>>("strength");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<QString>("verdict");

    const QList<int> aStrongest {7, 6, 5, 4, 3, 2, 1, 0};
    const QList<int> seventeen {7, 3, 5, 1, 6, 2, 4, 0};
    // The verdicts by name; tests of the window pin their words.
    const QString first = QStringLiteral("minimum");
    const QString second = QStringLiteral("over the goal");
    const QString third = QStringLiteral("under the goal, the program's ");

    // A game is the chain of neighbours in the hidden order, 7 matches, with the
    // first match played `repeats` more times.
    QTest::newRow("7 of 12") << aStrongest << 0 << first;
    QTest::newRow("12 of 12") << aStrongest << 5 << first;
    QTest::newRow("13 of 12") << aStrongest << 6 << third + "12";
    QTest::newRow("19 of 12") << aStrongest << 12 << third + "12";
    QTest::newRow("20 of 12") << aStrongest << 13 << second;
    QTest::newRow("31 of 12") << aStrongest << 24 << second;
    QTest::newRow("17 of 17") << seventeen << 10 << first;
    QTest::newRow("18 of 17") << seventeen << 11 << third + "17";
    QTest::newRow("20 of 17") << seventeen << 13 << second;
}

void TestMatchPlay::verdicts()
{
    QFETCH(QList<int>, strength);
    QFETCH(int, repeats);
    QFETCH(QString, verdict);

    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    Order order {};
    std::copy(strength.begin(), strength.end(), order.begin());
    puzzle.setStrength(order);
    const QString ranking = rankingLetters(order);

    int played = 0;
    bool doneInsideMessage = true;
    platform.setOnMessage([&](const std::string &) {
        doneInsideMessage = puzzle.rankingDone();
        QVERIFY(puzzle.board().isComplete());
    });
    auto play = [&](int strong, int weak) {
        // The winner is picked in either row.
        const bool winnerFirst = played % 2 == 0;
        puzzle.PlayerGridClick(1, winnerFirst ? strong : weak);
        puzzle.PlayerGridClick(2, winnerFirst ? weak : strong);
        ++played;
    };
    for (int i = 0; i <= repeats; ++i) {
        play(playerOf(ranking[0]), playerOf(ranking[1]));
        QVERIFY(platform.messages().empty());
    }
    for (int i = 1; i + 1 < Puzzle::Players; ++i) {
        QVERIFY(!puzzle.board().isComplete());
        platform.clear();
        play(playerOf(ranking[i]), playerOf(ranking[i + 1]));
    }

    QCOMPARE(puzzle.matchCount(), Puzzle::Players - 1 + repeats);
    QCOMPARE(rowOf(puzzle, 0), ranking);
    QCOMPARE(platform.messages().size(), size_t(1));
    QCOMPARE(q(platform.messages().front()), verdict);
    QCOMPARE(q(platform.calls().back()), "message " + verdict);
    QVERIFY(!doneInsideMessage);
    QVERIFY(puzzle.rankingDone());
    QCOMPARE(puzzle.log().count(), puzzle.matchCount());
    QCOMPARE(puzzle.log().itemIndex(), puzzle.matchCount() - 1);
}

void TestMatchPlay::samePlayerTwiceIgnored()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength(AStrongest);

    puzzle.PlayerGridClick(1, 2);
    QCOMPARE(platform.calls(), Calls {"repaint 1"});
    puzzle.PlayerGridClick(2, 2);
    puzzle.PlayerGridClick(1, 2);
    QCOMPARE(platform.calls(), Calls {"repaint 1"});
    QCOMPARE(puzzle.pick1(), 2);
    QCOMPARE(puzzle.pick2(), -1);
    QCOMPARE(puzzle.matchCount(), 0);

    puzzle.PlayerGridClick(2, 3);
    QCOMPARE(puzzle.matchCount(), 1);
    QCOMPARE(logText(puzzle), QStringList {"Match 1: Player C over Player D"});

    // Nor can row 2 take the player that row 1 holds.
    puzzle.PlayerGridClick(2, 5);
    puzzle.PlayerGridClick(1, 5);
    QCOMPARE(puzzle.pick1(), -1);
    QCOMPARE(puzzle.pick2(), 5);
    QCOMPARE(puzzle.matchCount(), 1);
}

void TestMatchPlay::changingAPick()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength(AStrongest);

    puzzle.PlayerGridClick(1, 1);
    puzzle.PlayerGridClick(1, 4);
    QCOMPARE(platform.calls(), (Calls {"repaint 1", "repaint 1"}));
    QCOMPARE(puzzle.pick1(), 4);
    QCOMPARE(puzzle.matchCount(), 0);
    QCOMPARE(puzzle.log().count(), 0);

    // The old pick is free again.
    puzzle.PlayerGridClick(2, 1);
    QCOMPARE(logText(puzzle), QStringList {"Match 1: Player B over Player E"});
    QCOMPARE(rowOf(puzzle, 0), QStringLiteral("BE      "));
}

void TestMatchPlay::clearingThePicks_data()
{
    QTest::addColumn<int>("matches"); // played before the pick
    QTest::addColumn<int>("row"); // the row picked in, or 0 for no pick
    QTest::newRow("a pick in row 1") << 0 << 1;
    QTest::newRow("a pick in row 2 after a match") << 1 << 2;
    QTest::newRow("no pick") << 1 << 0;
}

void TestMatchPlay::clearingThePicks()
{
    QFETCH(int, matches);
    QFETCH(int, row);
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength(AStrongest);
    if (matches) {
        puzzle.PlayerGridClick(1, 6);
        puzzle.PlayerGridClick(2, 7);
    }
    if (row)
        puzzle.PlayerGridClick(row, 1);
    const Board board = puzzle.board();
    const auto entries = puzzle.log().entries();
    const Results results = puzzle.results();

    puzzle.clearPicks();
    QCOMPARE(puzzle.pick1(), -1);
    QCOMPARE(puzzle.pick2(), -1);
    QCOMPARE(puzzle.matchCount(), matches);
    QVERIFY(puzzle.board() == board);
    QVERIFY(puzzle.log().entries() == entries);
    QVERIFY(puzzle.results() == results);
    for (int p = 0; p < Puzzle::Players; ++p)
        QVERIFY(puzzle.opponent(1, p) == Opponent::Open && puzzle.opponent(2, p) == Opponent::Open);

    // A pick in the other row now is a first pick again: no match.
    puzzle.PlayerGridClick(row == 1 ? 2 : 1, 3);
    QCOMPARE(puzzle.matchCount(), matches);
    // And the player taken back can be picked.
    puzzle.PlayerGridClick(row == 1 ? 1 : 2, 1);
    QCOMPARE(puzzle.matchCount(), matches + 1);
}

void TestMatchPlay::pickAfterFinishedRankingStartsOver()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength(AStrongest);
    for (int i = 0; i + 1 < Puzzle::Players; ++i) {
        puzzle.PlayerGridClick(1, i);
        puzzle.PlayerGridClick(2, i + 1);
    }
    QVERIFY(puzzle.rankingDone());
    QCOMPARE(platform.messages().size(), size_t(1));

    puzzle.PlayerGridClick(2, 6);
    QVERIFY(!puzzle.rankingDone());
    QCOMPARE(puzzle.pick2(), 6);
    QCOMPARE(puzzle.pick1(), -1);
    QCOMPARE(puzzle.matchCount(), 0);
    QCOMPARE(puzzle.log().count(), 0);
    QVERIFY(puzzle.board().isEmptyRow(0));
    QCOMPARE(puzzle.strength(), AStrongest);
    QCOMPARE(puzzle.bestCount(), 12);

    puzzle.PlayerGridClick(1, 3);
    QCOMPARE(logText(puzzle), QStringList {"Match 1: Player D over Player G"});
}

void TestMatchPlay::matchCallSequence()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength(AStrongest);

    puzzle.PlayerGridClick(1, 1);
    QCOMPARE(platform.calls(), Calls {"repaint 1"});
    platform.clear();

    // While the window paints, the counter and the new line are there, the board not yet.
    bool checked = false;
    platform.setOnRepaint([&] {
        checked = true;
        QCOMPARE(q(puzzle.matchLabel()), QStringLiteral("1"));
        QCOMPARE(puzzle.log().count(), 1);
        QCOMPARE(puzzle.log().itemIndex(), -1);
        QVERIFY(puzzle.board().isEmptyRow(0));
        QCOMPARE(puzzle.pick1(), 1);
        QCOMPARE(puzzle.pick2(), 4);
    });
    puzzle.PlayerGridClick(2, 4);
    QVERIFY(checked);
    QCOMPARE(platform.calls(),
        (Calls {
            "repaint 2", "busy on", "repaint", "pause 500", "busy off", "repaint 1", "repaint 2"}));
    QCOMPARE(puzzle.log().itemIndex(), 0);
    QCOMPARE(rowOf(puzzle, 0), QStringLiteral("BE      "));
    QCOMPARE(puzzle.pick1(), -1);
    QCOMPARE(puzzle.pick2(), -1);
}

// A match returns at its pause with the result on the board and the picks
// kept; what follows the pause clears them, and the match that completes the
// ranking gives its verdict there, the ranking done once the box has closed.
void TestMatchPlay::matchStopsAtItsPause()
{
    FakePlatform platform;
    Puzzle puzzle(platform);
    puzzle.setStrength(AStrongest);
    for (int p = 0; p + 1 < Puzzle::Players; ++p) {
        puzzle.PlayerGridClick(1, p);
        QVERIFY(!puzzle.pendingPause());
        platform.clear();
        puzzle.PlayerGridClick(2, p + 1);
        QCOMPARE(puzzle.pendingPause(), std::optional<int>(Puzzle::MatchPause));
        QCOMPARE(platform.calls().back(), std::string("repaint"));
        QCOMPARE(puzzle.pick1(), p);
        QCOMPARE(puzzle.pick2(), p + 1);
        QCOMPARE(puzzle.log().itemIndex(), p);
        QCOMPARE(puzzle.results().known(p, p + 1), true);
        const auto verdict = puzzle.resume();
        QVERIFY(!puzzle.pendingPause());
        QCOMPARE(puzzle.pick1(), -1);
        QCOMPARE(puzzle.pick2(), -1);
        QCOMPARE(platform.calls().back(), std::string("repaint 2"));
        QCOMPARE(verdict.has_value(), p + 2 == Puzzle::Players);
        QVERIFY(!puzzle.rankingDone());
    }
    puzzle.verdictClosed();
    QVERIFY(puzzle.rankingDone());
    QVERIFY(!puzzle.resume());

    // The solver's display stops at a pause of no length, the ranking done after it.
    puzzle.RestartBtnClick();
    puzzle.SolveBtnClick();
    QCOMPARE(puzzle.pendingPause(), std::optional<int>(0));
    QVERIFY(puzzle.board().isComplete());
    QVERIFY(!puzzle.rankingDone());
    QVERIFY(!puzzle.resume());
    QVERIFY(puzzle.rankingDone());
}

void TestMatchPlay::logLines()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    // E is strongest, B weakest.
    puzzle.setStrength({5, 0, 3, 4, 7, 1, 6, 2});
    puzzle.PlayerGridClick(2, 0);
    puzzle.PlayerGridClick(1, 6);
    QCOMPARE(puzzle.log().itemIndex(), 0);
    puzzle.PlayerGridClick(1, 7);
    puzzle.PlayerGridClick(2, 2);
    QCOMPARE(puzzle.log().itemIndex(), 1);
    puzzle.PlayerGridClick(1, 1);
    puzzle.PlayerGridClick(2, 4);
    QCOMPARE(puzzle.log().itemIndex(), 2);
    const Board board = puzzle.board();

    // A result the board already holds still counts and is logged.
    puzzle.PlayerGridClick(1, 4);
    puzzle.PlayerGridClick(2, 1);
    QCOMPARE(logText(puzzle),
        (QStringList {"Match 1: Player G over Player A", "Match 2: Player C over Player H",
            "Match 3: Player E over Player B", "Match 4: Player E over Player B"}));
    QCOMPARE(puzzle.log().itemIndex(), 3);
    QCOMPARE(q(puzzle.matchLabel()), QStringLiteral("4"));
    QVERIFY(puzzle.board() == board);
}

// Closing the verdict box activates the window, whose handler draws a new puzzle
// before the pick handler has returned; the new puzzle then starts over on the
// next pick, which counts as its first.
void TestMatchPlay::activationDuringVerdict()
{
    FakePlatform platform(99);
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength(AStrongest);
    platform.setOnMessage([&](const std::string &) { puzzle.FormActivate(); });
    for (int i = 0; i + 1 < Puzzle::Players; ++i) {
        puzzle.PlayerGridClick(2, i);
        puzzle.PlayerGridClick(1, i + 1);
    }
    QCOMPARE(platform.messages().size(), size_t(1));
    QVERIFY(puzzle.rankingDone());
    QVERIFY(puzzle.board().isEmptyRow(0));
    QCOMPARE(puzzle.matchCount(), 0);
    const Order drawn = puzzle.strength();
    const int best = puzzle.bestCount();

    puzzle.PlayerGridClick(1, 0);
    QVERIFY(!puzzle.rankingDone());
    QCOMPARE(puzzle.pick1(), 0);
    QCOMPARE(puzzle.strength(), drawn);
    QCOMPARE(puzzle.bestCount(), best);
    puzzle.PlayerGridClick(2, 1);
    QCOMPARE(puzzle.matchCount(), 1);
}

void TestMatchPlay::completeOnceResultsFixTheOrder_data()
{
    QTest::addColumn<QList<int>>("strength");
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<QString>("ranking");

    // After these the chains [B A E F C D H] and [C D H G] fix the order, but
    // row 0 lacks G.
    QTest::newRow("chains fix the order, row 0 not full")
        << QList<int> {6, 7, 3, 2, 5, 4, 0, 1}
        << QStringList {"CF", "CD", "EF", "CH", "AE", "AB", "GH", "DH"} << "BAEFCDHG";
    // Match 10 finds all eight rows holding chains that cannot take its result.
    QTest::newRow("a result no row could take")
        << QList<int> {2, 7, 1, 0, 6, 4, 5, 3}
        << QStringList {"FE", "DG", "GF", "HD", "BF", "EC", "GA", "AB", "CD", "AH", "CA", "EB",
               "HF", "EG"}
        << "BEGFHACD";
}

// The match whose result fixes the order completes the board: row 0 holds the
// order, the other rows are cleared, and the verdict counts that match.
void TestMatchPlay::completeOnceResultsFixTheOrder()
{
    QFETCH(QList<int>, strength);
    QFETCH(QStringList, matches);
    QFETCH(QString, ranking);

    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength(orderOf(strength));
    QVERIFY(puzzle.bestCount() >= int(matches.size())); // so the first verdict
    for (int i = 0; i < matches.size(); ++i) {
        QVERIFY(platform.messages().empty());
        QVERIFY(!puzzle.board().isComplete());
        puzzle.PlayerGridClick(1, playerOf(matches[i][0]));
        puzzle.PlayerGridClick(2, playerOf(matches[i][1]));
    }
    QCOMPARE(rowOf(puzzle, 0), ranking);
    for (int r = 1; r < Board::Rows; ++r)
        QVERIFY(puzzle.board().isEmptyRow(r));
    QCOMPARE(platform.messages().size(), size_t(1));
    QCOMPARE(q(platform.messages().front()),
        q(expectedVerdict(puzzle.bestCount(), int(matches.size()))));
    QVERIFY(puzzle.rankingDone());
}

void TestMatchPlay::startOverForgetsTheResults()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength({6, 7, 3, 2, 5, 4, 0, 1});
    const QStringList first {"CF", "CD", "EF", "CH", "AE", "AB", "GH"};
    for (const QString &match : first) {
        puzzle.PlayerGridClick(1, playerOf(match[0]));
        puzzle.PlayerGridClick(2, playerOf(match[1]));
    }
    puzzle.RestartBtnClick();
    puzzle.PlayerGridClick(1, playerOf(u'D'));
    puzzle.PlayerGridClick(2, playerOf(u'H'));
    QCOMPARE(rowsOf(puzzle.board()), QStringList {"DH"});
    QVERIFY(platform.messages().empty());
    QVERIFY(!puzzle.results().fixOrder());
}

void TestMatchPlay::opponents_data()
{
    // With "A" strongest, each match is written as its picks: "BD" picks B in
    // row 1 and D in row 2. Then one more player is picked in a row; the other
    // row's players whose result against that pick is known are listed.
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<int>("row");
    QTest::addColumn<QChar>("pick");
    QTest::addColumn<QString>("known");

    QTest::newRow("no matches") << QStringList {} << 1 << QChar(u'A') << "";
    QTest::newRow("the match played, picked in row 1")
        << QStringList {"AB"} << 1 << QChar(u'A') << "B";
    QTest::newRow("the match played, picked in row 2")
        << QStringList {"AB"} << 2 << QChar(u'B') << "A";
    QTest::newRow("a chain, from its top") << QStringList {"AB", "BC"} << 2 << QChar(u'A') << "BC";
    QTest::newRow("a chain, from its bottom")
        << QStringList {"AB", "BC"} << 1 << QChar(u'C') << "AB";
    QTest::newRow("a chain, from its middle")
        << QStringList {"AB", "BC"} << 1 << QChar(u'B') << "AC";
    // Two players that beat the same one, or lost to the same one, are still open.
    QTest::newRow("a common loser") << QStringList {"AC", "BC"} << 1 << QChar(u'A') << "C";
    QTest::newRow("a common winner") << QStringList {"AB", "AC"} << 2 << QChar(u'B') << "A";
    QTest::newRow("chains joined by a later match")
        << QStringList {"AB", "CD", "BC"} << 1 << QChar(u'D') << "ABC";
    QTest::newRow("a player no match touched")
        << QStringList {"AB", "CD", "BC"} << 1 << QChar(u'E') << "";
    // E and F won from row 2.
    QTest::newRow("winners picked in row 2")
        << QStringList {"FE", "GF", "DE"} << 2 << QChar(u'G') << "DEF";
}

void TestMatchPlay::opponents()
{
    QFETCH(QStringList, matches);
    QFETCH(int, row);
    QFETCH(QChar, pick);
    QFETCH(QString, known);

    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength(AStrongest);
    for (const QString &match : matches) {
        puzzle.PlayerGridClick(1, playerOf(match[0]));
        puzzle.PlayerGridClick(2, playerOf(match[1]));
    }
    for (int player = 0; player < Puzzle::Players; ++player)
        QCOMPARE(puzzle.opponent(row, player), Opponent::Open); // nothing picked yet

    puzzle.PlayerGridClick(row, playerOf(pick));
    const int other = row == 1 ? 2 : 1;
    QString knownNow;
    QString pickedNow;
    for (int player = 0; player < Puzzle::Players; ++player) {
        const QChar name(u'A' + player);
        switch (puzzle.opponent(other, player)) {
        case Opponent::Known:
            knownNow += name;
            break;
        case Opponent::Picked:
            pickedNow += name;
            break;
        case Opponent::Open:
            break;
        }
        // The picking row itself waits for no opponent.
        QCOMPARE(puzzle.opponent(row, player), Opponent::Open);
    }
    QCOMPARE(knownNow, known);
    QCOMPARE(pickedNow, QString(pick));

    // A start over forgets what the matches showed, and the pick.
    puzzle.RestartBtnClick();
    puzzle.PlayerGridClick(row, playerOf(pick));
    for (int player = 0; player < Puzzle::Players; ++player) {
        QCOMPARE(puzzle.opponent(other, player),
            player == playerOf(pick) ? Opponent::Picked : Opponent::Open);
    }
}

// The puzzle's ShowRanks, as the form's calls it outside a match: the results
// learn each result, and the one that fixes the order fills row 0.
void TestMatchPlay::showRanksKeepsResultsAndBoardTogether()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength({6, 7, 3, 2, 5, 4, 0, 1});
    const QStringList matches {"CF", "CD", "EF", "CH", "AE", "AB", "GH", "DH"};
    for (const QString &match : matches) {
        const int x = playerOf(match[0]);
        const int y = playerOf(match[1]);
        const bool xWins = puzzle.strength()[x] > puzzle.strength()[y];
        puzzle.ShowRanks(Puzzle::letter(xWins ? x : y), Puzzle::letter(xWins ? y : x));
        QVERIFY(puzzle.results().known(x, y));
    }
    QVERIFY(puzzle.results().fixOrder());
    QCOMPARE(rowOf(puzzle, 0), QStringLiteral("BAEFCDHG"));
    QCOMPARE(puzzle.matchCount(), 0);
}

QTEST_APPLESS_MAIN(TestMatchPlay)
#include "tst_matchplay.moc"
