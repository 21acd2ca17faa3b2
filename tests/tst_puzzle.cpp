#include "FakePlatform.h"
#include "Puzzle.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <deque>
#include <set>

namespace {

using Order = std::array<int, Puzzle::Players>;
using Calls = std::vector<std::string>;

const Order AStrongest {7, 6, 5, 4, 3, 2, 1, 0};
const std::string FirstVerdict = "Ranking complete with minimum # of Matches!\rGood job!!";
const std::string SecondVerdict = "OK, but I'm sure you can do better, try again";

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
    std::vector<std::string> log;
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
        , log(p.log().lines())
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

QString rowOf(const Puzzle &puzzle, int row)
{
    QString text;
    for (int c = 0; c < Board::Cols; ++c)
        text += QString::fromStdString(puzzle.board().cell(row, c));
    return text;
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

int playerOf(QChar letter)
{
    return letter.unicode() - 'A';
}

// The players from strongest to weakest.
QString rankingOf(const Order &strength)
{
    QString ranking(Puzzle::Players, u' ');
    for (int i = 0; i < Puzzle::Players; ++i)
        ranking[Puzzle::Players - 1 - strength[i]] = QChar(u'A' + i);
    return ranking;
}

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
    void verdicts_data();
    void verdicts();
    void samePlayerTwiceIgnored();
    void changingAPick();
    void pickAfterFinishedRankingStartsOver();
    void matchCallSequence();
    void logLines();
    void activationDuringVerdict();
};

void TestPuzzle::beforeFirstStartOver()
{
    FakePlatform platform;
    const Puzzle puzzle(platform);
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
    Puzzle puzzle(platform);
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
    Puzzle puzzle(platform);
    puzzle.FormActivate();
    QCOMPARE(platform.calls().size(), size_t(8));
    QCOMPARE(q(platform.calls().front()), QStringLiteral("randomize"));
    QCOMPARE(q(platform.calls().back()), QStringLiteral("random 2"));
    verifyFreshAttempt(puzzle);
}

void TestPuzzle::startOver()
{
    FakePlatform platform;
    Puzzle puzzle(platform);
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
    Puzzle puzzle(platform);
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
    Puzzle puzzle(platform);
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

void TestPuzzle::verdicts_data()
{
    QTest::addColumn<QList<int>>("strength");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<QString>("verdict");

    const QList<int> aStrongest {7, 6, 5, 4, 3, 2, 1, 0};
    const QList<int> seventeen {7, 3, 5, 1, 6, 2, 4, 0};
    const QString first = q(FirstVerdict);
    const QString second = q(SecondVerdict);
    const QString third
        = QStringLiteral("Ranking completed in under 20 gemaes\rBut I can do it in ");

    // A game is the chain of neighbours in the hidden order, 7 matches, with the
    // first match played `repeats` more times.
    QTest::newRow("7 of 12") << aStrongest << 0 << first;
    QTest::newRow("12 of 12") << aStrongest << 5 << first;
    QTest::newRow("13 of 12") << aStrongest << 6 << third + "12!";
    QTest::newRow("19 of 12") << aStrongest << 12 << third + "12!";
    QTest::newRow("20 of 12") << aStrongest << 13 << second;
    QTest::newRow("31 of 12") << aStrongest << 24 << second;
    QTest::newRow("17 of 17") << seventeen << 10 << first;
    QTest::newRow("18 of 17") << seventeen << 11 << third + "17!";
    QTest::newRow("20 of 17") << seventeen << 13 << second;
}

void TestPuzzle::verdicts()
{
    QFETCH(QList<int>, strength);
    QFETCH(int, repeats);
    QFETCH(QString, verdict);

    FakePlatform platform;
    Puzzle puzzle(platform);
    Order order {};
    std::copy(strength.begin(), strength.end(), order.begin());
    puzzle.setStrength(order);
    const QString ranking = rankingOf(order);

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

void TestPuzzle::samePlayerTwiceIgnored()
{
    FakePlatform platform;
    Puzzle puzzle(platform);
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
    QCOMPARE(puzzle.log().lines(), std::vector<std::string> {"Match 1: Player C over Player D"});

    // Nor can row 2 take the player that row 1 holds.
    puzzle.PlayerGridClick(2, 5);
    puzzle.PlayerGridClick(1, 5);
    QCOMPARE(puzzle.pick1(), -1);
    QCOMPARE(puzzle.pick2(), 5);
    QCOMPARE(puzzle.matchCount(), 1);
}

void TestPuzzle::changingAPick()
{
    FakePlatform platform;
    Puzzle puzzle(platform);
    puzzle.setStrength(AStrongest);

    puzzle.PlayerGridClick(1, 1);
    puzzle.PlayerGridClick(1, 4);
    QCOMPARE(platform.calls(), (Calls {"repaint 1", "repaint 1"}));
    QCOMPARE(puzzle.pick1(), 4);
    QCOMPARE(puzzle.matchCount(), 0);
    QCOMPARE(puzzle.log().count(), 0);

    // The old pick is free again.
    puzzle.PlayerGridClick(2, 1);
    QCOMPARE(puzzle.log().lines(), std::vector<std::string> {"Match 1: Player B over Player E"});
    QCOMPARE(rowOf(puzzle, 0), QStringLiteral("BE      "));
}

void TestPuzzle::pickAfterFinishedRankingStartsOver()
{
    FakePlatform platform;
    Puzzle puzzle(platform);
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
    QCOMPARE(puzzle.log().lines(), std::vector<std::string> {"Match 1: Player D over Player G"});
}

void TestPuzzle::matchCallSequence()
{
    FakePlatform platform;
    Puzzle puzzle(platform);
    puzzle.setStrength(AStrongest);

    puzzle.PlayerGridClick(1, 1);
    QCOMPARE(platform.calls(), Calls {"repaint 1"});
    platform.clear();

    // While events run, the counter and the new line are there, the board not yet.
    bool checked = false;
    platform.setOnProcessEvents([&] {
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
            "repaint 2", "busy on", "events", "pause 500", "busy off", "repaint 1", "repaint 2"}));
    QCOMPARE(puzzle.log().itemIndex(), 0);
    QCOMPARE(rowOf(puzzle, 0), QStringLiteral("BE      "));
    QCOMPARE(puzzle.pick1(), -1);
    QCOMPARE(puzzle.pick2(), -1);
    QCOMPARE(puzzle.pickStrength1(), 6);
    QCOMPARE(puzzle.pickStrength2(), 3);
}

void TestPuzzle::logLines()
{
    FakePlatform platform;
    Puzzle puzzle(platform);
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
    QCOMPARE(puzzle.log().lines(),
        (std::vector<std::string> {"Match 1: Player G over Player A",
            "Match 2: Player C over Player H", "Match 3: Player E over Player B",
            "Match 4: Player E over Player B"}));
    QCOMPARE(puzzle.log().itemIndex(), 3);
    QCOMPARE(q(puzzle.matchLabel()), QStringLiteral("4"));
    QVERIFY(puzzle.board() == board);
}

// Closing the verdict box activates the window, whose handler draws a new puzzle
// before the pick handler has returned; the new puzzle then starts over on the
// next pick, which counts as its first.
void TestPuzzle::activationDuringVerdict()
{
    FakePlatform platform(99);
    Puzzle puzzle(platform);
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

QTEST_APPLESS_MAIN(TestPuzzle)
#include "tst_puzzle.moc"
