#include "FakePlatform.h"
#include "Hint.h"
#include "Orders.h"
#include "Puzzle.h"
#include "RankInference.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int Players = Puzzle::Players;

const std::string FirstVerdict = "Ranking complete with minimum # of Matches!\rGood job!!";

QString boardText(const Board &b)
{
    QStringList rows;
    for (int r = 0; r < Board::Rows; ++r) {
        QString row;
        for (int c = 0; c < Board::Cols; ++c)
            row += QString::fromStdString(b.cell(r, c));
        rows << u'[' + row + u']';
    }
    return rows.join(u' ');
}

QString orderText(const Order &strength)
{
    QString text;
    for (int v : strength)
        text += QString::number(v);
    return text;
}

std::string expectedVerdict(int matches, int best)
{
    if (best >= matches)
        return FirstVerdict;
    if (matches >= 20)
        return "OK, but I'm sure you can do better, try again";
    return "Ranking completed in under 20 gemaes\rBut I can do it in " + std::to_string(best) + "!";
}

// Drives one attempt by picks and tracks what the results played so far imply.
class Game
{
public:
    explicit Game(Puzzle &puzzle) : m_puzzle(puzzle) { m_inferred.clear(); }

    bool known(int x, int y) const { return m_beats[x][y] || m_beats[y][x]; }
    bool fixesOrder() const
    {
        for (int x = 0; x < Players; ++x) {
            for (int y = x + 1; y < Players; ++y) {
                if (!known(x, y))
                    return false;
            }
        }
        return true;
    }
    int matches() const { return m_matches; }

    // One click; returns true when it played a match.
    bool click(int playerRow, int col)
    {
        // A click after a finished ranking starts over first.
        const bool restarts = m_puzzle.rankingDone();
        const int before = restarts ? 0 : m_puzzle.matchCount();
        const int other = restarts ? -1 : m_puzzle.pick(playerRow == 1 ? 2 : 1);
        m_puzzle.PlayerGridClick(playerRow, col);
        if (m_puzzle.matchCount() == before)
            return false;
        const Order &s = m_puzzle.strength();
        const int w = s[col] > s[other] ? col : other;
        const int l = w == col ? other : col;
        learn(w, l);
        RankInference::ShowRanks(m_inferred, Puzzle::letter(w), Puzzle::letter(l));
        ++m_matches;
        return true;
    }

    void play(int first, int second)
    {
        click(1, first);
        click(2, second);
    }

    // Empty when the board is what the inference made of the results, or, once
    // they fix the order, that order in row 0 alone.
    QString completionFault() const
    {
        const Board &b = m_puzzle.board();
        if (b.isComplete() != fixesOrder())
            return QStringLiteral("row 0 %1 but the results %2 the order")
                .arg(b.isComplete() ? "full" : "not full", fixesOrder() ? "fix" : "do not fix");
        if (!fixesOrder() && !(b == m_inferred))
            return QStringLiteral("board differs from the inference's");
        return {};
    }

    // Empty when the orders that fit the results have not grown since the last
    // match, and are one exactly when the results fix the order.
    QString hintFault()
    {
        const int orders = Hint::fittingOrders(m_puzzle.results());
        const int before = std::exchange(m_orders, orders);
        if (orders > before)
            return QStringLiteral("%1 orders fit, %2 before").arg(orders).arg(before);
        if ((orders == 1) != fixesOrder())
            return QStringLiteral("%1 orders fit the results").arg(orders);
        return {};
    }

    // Empty when the board is sound; otherwise what is wrong with it.
    QString boardFault() const
    {
        const Board &b = m_puzzle.board();
        const Order &s = m_puzzle.strength();
        int chains = 0;
        for (int r = 0; r < Board::Rows; ++r) {
            int length = 0;
            std::array<bool, Players> seen {};
            for (int c = 0; c < Board::Cols; ++c) {
                const std::string &cell = b.cell(r, c);
                if (cell == Board::Blank)
                    continue;
                if (cell.size() != 1 || cell[0] < 'A' || cell[0] > 'H')
                    return QStringLiteral("row %1 holds \"%2\"").arg(r).arg(cell.c_str());
                if (length != c)
                    return QStringLiteral("row %1 has a gap").arg(r);
                const int p = cell[0] - 'A';
                if (seen[p])
                    return QStringLiteral("row %1 holds %2 twice").arg(r).arg(cell.c_str());
                seen[p] = true;
                if (c > 0) {
                    const int above = b.cell(r, c - 1)[0] - 'A';
                    if (s[above] < s[p])
                        return QStringLiteral("row %1 disagrees with the hidden order").arg(r);
                    if (!m_beats[above][p])
                        return QStringLiteral("row %1: %2 over %3 does not follow from the results")
                            .arg(r)
                            .arg(QChar(u'A' + above))
                            .arg(cell.c_str());
                }
                ++length;
            }
            if (length == 1)
                return QStringLiteral("row %1 holds a single player").arg(r);
            if (length == 0)
                continue;
            if (chains != r)
                return QStringLiteral("chain in row %1 after an empty row").arg(r);
            ++chains;
            if (b.ContainingRow(r) >= 0)
                return QStringLiteral("row %1 is contained in row %2")
                    .arg(r)
                    .arg(b.ContainingRow(r));
            if (length == Board::Cols && !b.isComplete())
                return QStringLiteral("full chain in row %1 but row 0 is not complete").arg(r);
        }
        return {};
    }

    // Empty when the counter and the log follow the matches played.
    QString logFault() const
    {
        const MatchLog &log = m_puzzle.log();
        if (m_puzzle.matchCount() != m_matches || log.count() != m_matches
            || log.itemIndex() != m_matches - 1
            || m_puzzle.matchLabel() != std::to_string(m_matches))
            return QStringLiteral("counter or log out of step after match %1").arg(m_matches);
        return {};
    }

private:
    void learn(int w, int l)
    {
        for (int a = 0; a < Players; ++a) {
            if (a != w && !m_beats[a][w])
                continue;
            for (int z = 0; z < Players; ++z) {
                if (z == l || m_beats[l][z])
                    m_beats[a][z] = true;
            }
        }
    }

    Puzzle &m_puzzle;
    std::array<std::array<bool, Players>, Players> m_beats {};
    Board m_inferred; // the results on a board of their own, by the inference alone
    int m_orders = 40320;
    int m_matches = 0;
};

// The comparisons of a visible solve, winner first.
std::vector<std::pair<int, int>> solverMatches(const Puzzle &puzzle)
{
    std::vector<std::pair<int, int>> matches;
    for (const std::string &line : puzzle.log().lines()) {
        if (line.rfind("Match ", 0) == 0)
            matches.emplace_back(line[line.find("Player ") + 7] - 'A', line.back() - 'A');
    }
    return matches;
}

} // namespace

class TestProperties : public QObject
{
    Q_OBJECT

private slots:
    void replayingTheSolver();
    void randomGames_data();
    void randomGames();
};

// For every hidden order, the solver's own comparisons played as picks complete
// the board at their last match, with the first verdict.
void TestProperties::replayingTheSolver()
{
    FakePlatform platform;
    platform.setRecording(false);
    Puzzle puzzle(platform);
    Order order {0, 1, 2, 3, 4, 5, 6, 7};
    do {
        puzzle.setStrength(order);
        puzzle.SolveBtnClick();
        const auto matches = solverMatches(puzzle);
        QCOMPARE(int(matches.size()), puzzle.bestCount());
        platform.clear();

        Game game(puzzle);
        for (size_t i = 0; i < matches.size(); ++i) {
            const auto [w, l] = matches[i];
            if (i % 2 == 0)
                game.play(w, l);
            else
                game.play(l, w);
            const QString fault = game.boardFault() + game.logFault() + game.completionFault();
            // Messages are built only on failure: this loop plays 600,000 matches.
            if (!fault.isEmpty())
                QFAIL(
                    qPrintable(orderText(order) + ": " + fault + " " + boardText(puzzle.board())));
            const bool last = i + 1 == matches.size();
            if (puzzle.board().isComplete() != last)
                QFAIL(qPrintable(orderText(order) + " complete after match "
                    + QString::number(i + 1) + "? " + boardText(puzzle.board())));
        }
        QCOMPARE(platform.messages().size(), size_t(1));
        QCOMPARE(QString::fromStdString(platform.messages().front()),
            QString::fromStdString(FirstVerdict));
        QCOMPARE(puzzle.matchCount(), puzzle.bestCount());
        QVERIFY(puzzle.rankingDone());
    } while (std::next_permutation(order.begin(), order.end()));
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
    Puzzle puzzle(platform);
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
                        + boardText(puzzle.board())));
                const auto [x, y] = pairs[rng() % pairs.size()];
                game.play(x, y);
                played = true;
            }
            if (!played)
                continue;
            const QString fault
                = game.boardFault() + game.logFault() + game.completionFault() + game.hintFault();
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1: ").arg(seed) + fault + " "
                    + boardText(puzzle.board())));
        }

        if (platform.messages().empty())
            QFAIL(qPrintable(
                QStringLiteral("seed %1 unfinished after %2 matches: ").arg(seed).arg(MaxMatches)
                + boardText(puzzle.board())));
        QCOMPARE(platform.messages().size(), size_t(1));
        QCOMPARE(QString::fromStdString(platform.messages().front()),
            QString::fromStdString(expectedVerdict(puzzle.matchCount(), puzzle.bestCount())));
        QVERIFY(puzzle.board().isComplete());
    }
}

QTEST_APPLESS_MAIN(TestProperties)
#include "tst_properties.moc"
