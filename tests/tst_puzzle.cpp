#include "BoardRows.h"
#include "DrivenPuzzle.h"
#include "Orders.h"
#include "Puzzle.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <deque>
#include <set>

namespace {

using Calls = std::vector<std::string>;

// Draws the given values instead of random ones.
class ScriptedPlatform : public FakePlatform
{
public:
    std::deque<int> draws;

    int random(int n) override
    {
        FakePlatform::random(n);
        const int r = draws.front();
        draws.pop_front();
        return r;
    }
};

// Everything a player of the puzzle can see, plus the hidden order.
struct State
{
    Board board;
    std::array<std::array<std::string, Puzzle::Players>, 2> playerRows;
    std::vector<LogEntry> log;
    int itemIndex;
    std::string label;
    int pick1;
    int pick2;
    int matchCount;
    int bestCount;
    bool rankingDone;
    Order strength;

    explicit State(const Puzzle &p)
        : board(p.board())
        , log(p.log().entries())
        , itemIndex(p.log().itemIndex())
        , label(p.matchLabel())
        , pick1(p.pick1())
        , pick2(p.pick2())
        , matchCount(p.matchCount())
        , bestCount(p.bestCount())
        , rankingDone(p.rankingDone())
        , strength(p.strength())
    {
        for (int c = 0; c < Puzzle::Players; ++c) {
            playerRows[0][c] = p.playerCell(1, c);
            playerRows[1][c] = p.playerCell(2, c);
        }
    }
    bool operator==(const State &) const = default;
};

// A fresh attempt: all cells Blank, player rows "A".."H", nothing picked or logged.
void verifyFreshAttempt(const Puzzle &puzzle)
{
    for (int r = 0; r < Board::Rows; ++r) {
        for (int c = 0; c < Board::Cols; ++c)
            QCOMPARE(q(puzzle.board().cell(r, c)), QStringLiteral(" "));
    }
    for (int c = 0; c < Puzzle::Players; ++c) {
        QCOMPARE(q(puzzle.playerCell(1, c)), QString(QChar(u'A' + c)));
        QCOMPARE(q(puzzle.playerCell(2, c)), QString(QChar(u'A' + c)));
    }
    QCOMPARE(puzzle.pick1(), -1);
    QCOMPARE(puzzle.pick2(), -1);
    QCOMPARE(puzzle.matchCount(), 0);
    QCOMPARE(q(puzzle.matchLabel()), QStringLiteral("0"));
    QCOMPARE(puzzle.log().count(), 0);
    QCOMPARE(puzzle.log().itemIndex(), -1);
    QVERIFY(!puzzle.rankingDone());
    QVERIFY(!puzzle.silentSolve());
}

} // namespace

class TestPuzzle : public QObject
{
    Q_OBJECT

private slots:
    void beforeFirstStartOver();
    void newPlayers();
    void activationSeedsFirst();
    void startOver();
    void everyOrderReachable();
    void ordersUniform();
    void lastGame();
};

void TestPuzzle::beforeFirstStartOver()
{
    FakePlatform platform;
    const DrivenPuzzle puzzle(platform);
    for (int c = 0; c < Puzzle::Players; ++c) {
        QCOMPARE(q(puzzle.playerCell(1, c)), QString());
        QCOMPARE(q(puzzle.playerCell(2, c)), QString());
        for (int r = 0; r < Board::Rows; ++r)
            QCOMPARE(q(puzzle.board().cell(r, c)), QString());
    }
    QCOMPARE(puzzle.pick1(), -1);
    QCOMPARE(puzzle.pick2(), -1);
    QCOMPARE(puzzle.log().itemIndex(), -1);
}

void TestPuzzle::newPlayers()
{
    FakePlatform platform(7);
    DrivenPuzzle puzzle(platform);
    puzzle.NewBtnClick();

    Order sorted = puzzle.strength();
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (Order {0, 1, 2, 3, 4, 5, 6, 7}));
    QVERIFY(puzzle.bestCount() >= 12 && puzzle.bestCount() <= 17);
    verifyFreshAttempt(puzzle);
    // One draw per exchange, and the silent solve does not yield.
    QCOMPARE(platform.calls(),
        (Calls {
            "random 8", "random 7", "random 6", "random 5", "random 4", "random 3", "random 2"}));

    // BestCount is the solver's count for the new order.
    const int best = puzzle.bestCount();
    puzzle.SolveBtnClick();
    QCOMPARE(puzzle.matchCount(), best);
}

void TestPuzzle::activationSeedsFirst()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.FormActivate();
    QCOMPARE(platform.calls().size(), size_t(8));
    QCOMPARE(q(platform.calls().front()), QStringLiteral("randomize"));
    QCOMPARE(q(platform.calls().back()), QStringLiteral("random 2"));
    verifyFreshAttempt(puzzle);
}

void TestPuzzle::startOver()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength({3, 0, 6, 2, 7, 1, 5, 4});
    const int best = puzzle.bestCount();
    puzzle.PlayerGridClick(1, 0);
    puzzle.PlayerGridClick(2, 1);
    puzzle.PlayerGridClick(2, 4);
    puzzle.PlayerGridClick(1, 2);
    puzzle.PlayerGridClick(1, 6);
    QCOMPARE(puzzle.matchCount(), 2);
    QCOMPARE(puzzle.pick1(), 6);

    puzzle.RestartBtnClick();
    verifyFreshAttempt(puzzle);
    QCOMPARE(puzzle.strength(), (Order {3, 0, 6, 2, 7, 1, 5, 4}));
    QCOMPARE(puzzle.bestCount(), best);
    const State once(puzzle);
    puzzle.RestartBtnClick();
    QVERIFY(State(puzzle) == once);

    // Start over after a solve clears its ranking too.
    puzzle.SolveBtnClick();
    puzzle.RestartBtnClick();
    QVERIFY(State(puzzle) == once);
}

// The shuffle is a bijection from the 8 * 7 * ... * 2 draw sequences to the orders.
void TestPuzzle::everyOrderReachable()
{
    ScriptedPlatform platform;
    DrivenPuzzle puzzle(platform);
    std::set<Order> orders;
    std::array<int, Puzzle::Players> draw {}; // draw[n]: the value of random(n + 1)
    for (int sequence = 0; sequence < 40320; ++sequence) {
        int rest = sequence;
        for (int n = Puzzle::Players - 1; n >= 1; --n) {
            draw[n] = rest % (n + 1);
            rest /= n + 1;
            platform.draws.push_back(draw[n]);
        }
        puzzle.NewBtnClick();
        QVERIFY(platform.draws.empty());
        orders.insert(puzzle.strength());
    }
    QCOMPARE(orders.size(), size_t(40320));
    for (const Order &o : orders) {
        Order sorted = o;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (Order {0, 1, 2, 3, 4, 5, 6, 7}));
    }
}

// Over many seeded puzzles each player takes each strength about equally often;
// in particular "H" is the strongest in about one puzzle in eight.
void TestPuzzle::ordersUniform()
{
    FakePlatform platform(2024);
    platform.setRecording(false);
    DrivenPuzzle puzzle(platform);
    constexpr int Puzzles = 16000;
    std::array<std::array<int, Puzzle::Players>, Puzzle::Players> counts {};
    for (int i = 0; i < Puzzles; ++i) {
        puzzle.NewBtnClick();
        for (int p = 0; p < Puzzle::Players; ++p)
            ++counts[p][puzzle.strength()[p]];
    }
    // Expected 2000 each, standard deviation about 42.
    for (int p = 0; p < Puzzle::Players; ++p) {
        for (int v = 0; v < Puzzle::Players; ++v) {
            QVERIFY2(counts[p][v] > 1800 && counts[p][v] < 2200,
                qPrintable(QStringLiteral("player %1 strength %2: %3 of %4")
                               .arg(QChar(u'A' + p))
                               .arg(v)
                               .arg(counts[p][v])
                               .arg(Puzzles)));
        }
    }
}

// The game that ended last is kept as played, its matches in order, until
// another ends: Start over, New players and a Solve of no match end none.
void TestPuzzle::lastGame()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    const Order strength {7, 6, 5, 4, 3, 2, 0, 1}; // A B C D E F H G
    puzzle.setStrength(strength);
    QVERIFY(!puzzle.lastGame());
    const auto play = [&](int x, int y) {
        puzzle.PlayerGridClick(1, x);
        puzzle.PlayerGridClick(2, y);
    };
    // C against A, then the same again: given up with Solve after two.
    play(2, 0);
    play(0, 2);
    puzzle.RestartBtnClick();
    QVERIFY(!puzzle.lastGame());
    play(2, 0);
    play(0, 2);
    puzzle.SolveBtnClick();
    const PlayedGame givenUp {strength, {{0, 2}, {0, 2}}, Outcome::GivenUp};
    QVERIFY(puzzle.lastGame() == givenUp);
    puzzle.RestartBtnClick();
    puzzle.SolveBtnClick();
    puzzle.NewBtnClick();
    QVERIFY(puzzle.lastGame() == givenUp);

    // A finished game: the neighbours in the hidden order, weakest first.
    puzzle.setStrength(strength);
    const int order[] = {0, 1, 2, 3, 4, 5, 7, 6};
    PlayedGame finished {strength, {}, Outcome::Minimum};
    for (int i = 7; i >= 1; --i) {
        play(order[i], order[i - 1]);
        finished.matches.push_back({order[i - 1], order[i]});
    }
    QVERIFY(puzzle.rankingDone());
    finished.outcome = Puzzle::verdictFor(7, puzzle.bestCount());
    QVERIFY(puzzle.lastGame() == finished);
}

QTEST_APPLESS_MAIN(TestPuzzle)
#include "tst_puzzle.moc"
