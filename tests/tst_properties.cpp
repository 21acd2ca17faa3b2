#include "BoardRows.h"
#include "DrivenPuzzle.h"
#include "FittingOrders.h"
#include "Orders.h"
#include "Puzzle.h"
#include "PuzzleChecks.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Players = Puzzle::Players;

QString orderText(const Order &strength)
{
    QString text;
    for (int v : strength)
        text += QString::number(v);
    return text;
}

// Drives one attempt by picks and keeps its results apart from the puzzle's.
class Game
{
public:
    explicit Game(DrivenPuzzle &puzzle) : m_puzzle(puzzle) { }

    bool known(int x, int y) const { return m_played.known(x, y); }
    int matches() const { return m_played.matches(); }

    // One click; returns true when it played a match.
    bool click(int playerRow, int col)
    {
        // A click after a finished ranking starts over first.
        const bool restarts = m_puzzle.rankingDone();
        const int before = restarts ? 0 : m_puzzle.matchCount();
        const int other = restarts ? -1 : m_puzzle.pick(playerRow == 1 ? 2 : 1);
        m_puzzle.PlayerGridClick(playerRow, col);
        if (restarts)
            m_played.clear();
        if (m_puzzle.matchCount() == before)
            return false;
        const Order &s = m_puzzle.strength();
        const int w = s[col] > s[other] ? col : other;
        m_played.add(w, w == col ? other : col);
        return true;
    }

    void play(int first, int second)
    {
        click(1, first);
        click(2, second);
    }

    // Empty when the board, the picks, the counter and the log are sound after
    // the matches played, and the board is what their results make of it.
    QString fault() const { return q(puzzleFault(m_puzzle, false, &m_played)); }

    // Empty when the orders that fit the results have not grown since the last
    // match, and are one exactly when the results fix the order.
    QString hintFault()
    {
        const int orders = fittingOrders(m_puzzle.results());
        const int before = std::exchange(m_orders, orders);
        if (orders > before)
            return QStringLiteral("%1 orders fit, %2 before").arg(orders).arg(before);
        if ((orders == 1) != m_played.fixesOrder())
            return QStringLiteral("%1 orders fit the results").arg(orders);
        return {};
    }

private:
    DrivenPuzzle &m_puzzle;
    PlayedResults m_played;
    int m_orders = 40320;
};

// The comparisons of a visible solve, winner first.
std::vector<std::pair<int, int>> solverMatches(const Puzzle &puzzle)
{
    std::vector<std::pair<int, int>> matches;
    for (const LogEntry &entry : puzzle.log().entries()) {
        if (entry.kind == LogEntry::Kind::SolverMatch)
            matches.emplace_back(entry.winner, entry.loser);
    }
    return matches;
}

} // namespace

class TestProperties : public QObject
{
    Q_OBJECT

private slots:
    void everyOrder();
    void randomGames_data();
    void randomGames();
};

// For every hidden order: the silent solve leaves no trace; the visible solve
// takes 12 to 17 comparisons, logs each as a match won by the stronger player
// under its three headings and ranks row 0; and its comparisons played as picks
// complete the board at their last match, with the first verdict.
void TestProperties::everyOrder()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    Order order {0, 1, 2, 3, 4, 5, 6, 7};
    std::array<int, 18> counts {};
    do {
        platform.clear();
        platform.setRecording(true);
        puzzle.setStrength(order);
        const int best = puzzle.bestCount();
        QVERIFY2(best >= 12 && best <= 17, qPrintable(rankingLetters(order)));
        ++counts[best];
        QCOMPARE(puzzle.matchCount(), 0);
        QCOMPARE(puzzle.log().count(), 0);
        QVERIFY(!puzzle.rankingDone());
        QVERIFY(!puzzle.silentSolve());
        QVERIFY(puzzle.board().isEmptyRow(0));
        QVERIFY(platform.calls().empty());
        // The calls go unrecorded from here: this loop plays 600,000 matches.
        platform.setRecording(false);

        puzzle.SolveBtnClick();
        QCOMPARE(puzzle.matchCount(), best);
        QCOMPARE(rowOf(puzzle, 0), rankingLetters(order));
        const std::string solveFault = logFault(puzzle, true);
        if (!solveFault.empty())
            QFAIL(qPrintable(orderText(order) + ": " + q(solveFault)));
        const auto matches = solverMatches(puzzle);
        QCOMPARE(int(matches.size()), best);
        platform.clear();

        Game game(puzzle);
        for (size_t i = 0; i < matches.size(); ++i) {
            const auto [w, l] = matches[i];
            if (i % 2 == 0)
                game.play(w, l);
            else
                game.play(l, w);
            // Messages are built only on failure.
            const QString fault = game.fault();
            if (!fault.isEmpty())
                QFAIL(qPrintable(
                    orderText(order) + ": " + fault + " " + q(boardText(puzzle.board()))));
            const bool last = i + 1 == matches.size();
            if (puzzle.board().isComplete() != last)
                QFAIL(qPrintable(orderText(order) + " complete after match "
                    + QString::number(i + 1) + "? " + q(boardText(puzzle.board()))));
        }
        QCOMPARE(platform.messages().size(), size_t(1));
        QCOMPARE(puzzle.matchCount(), best);
        QCOMPARE(q(platform.messages().front()), q(expectedVerdict(best, puzzle.matchCount())));
        QVERIFY(puzzle.rankingDone());
    } while (std::next_permutation(order.begin(), order.end()));

    QVERIFY(counts[12] > 0);
    QVERIFY(counts[17] > 0);
}

void TestProperties::randomGames_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("games");

    // Clicks: any row, any player, so also repeated and changed picks.
    QTest::newRow("random clicks") << 0 << 1000;
    // Two different players, whatever is known already.
    QTest::newRow("careless pairs") << 1 << 2000;
    // Only pairs whose result does not follow from the matches so far.
    QTest::newRow("sensible pairs") << 2 << 3000;
}

// After every match the board is sound, and every game ends in a verdict.
void TestProperties::randomGames()
{
    QFETCH(int, style);
    QFETCH(int, games);
    constexpr int MaxMatches = 2000;

    FakePlatform platform;
    platform.setRecording(false);
    DrivenPuzzle puzzle(platform);
    for (int g = 0; g < games; ++g) {
        const unsigned seed = 1000u * unsigned(style) + unsigned(g);
        platform.seed(seed);
        platform.clear();
        puzzle.NewBtnClick();
        std::mt19937 rng(seed);
        Game game(puzzle);

        while (platform.messages().empty() && game.matches() < MaxMatches) {
            bool played = false;
            if (style == 0) {
                played = game.click(1 + int(rng() % 2), int(rng() % Players));
            } else {
                std::vector<std::pair<int, int>> pairs;
                for (int x = 0; x < Players; ++x) {
                    for (int y = 0; y < Players; ++y) {
                        if (x != y && (style == 1 || !game.known(x, y)))
                            pairs.emplace_back(x, y);
                    }
                }
                // A sensible player never has to play a pair whose result is known.
                if (pairs.empty())
                    QFAIL(qPrintable(
                        QStringLiteral("seed %1: every pair known, no verdict: ").arg(seed)
                        + q(boardText(puzzle.board()))));
                const auto [x, y] = pairs[rng() % pairs.size()];
                game.play(x, y);
                played = true;
            }
            if (!played)
                continue;
            const QString fault = game.fault() + game.hintFault();
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1: ").arg(seed) + fault + " "
                    + q(boardText(puzzle.board()))));
        }

        if (platform.messages().empty())
            QFAIL(qPrintable(
                QStringLiteral("seed %1 unfinished after %2 matches: ").arg(seed).arg(MaxMatches)
                + q(boardText(puzzle.board()))));
        QCOMPARE(platform.messages().size(), size_t(1));
        QCOMPARE(q(platform.messages().front()),
            q(expectedVerdict(puzzle.bestCount(), puzzle.matchCount())));
        QVERIFY(puzzle.board().isComplete());
    }
}

QTEST_APPLESS_MAIN(TestProperties)
#include "tst_properties.moc"
