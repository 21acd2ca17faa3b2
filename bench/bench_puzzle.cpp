// Benchmarks of the puzzle logic: the rank inference per call, New players per
// call, the work of one match besides its pause, and best play per position.
#include "Board.h"
#include "Hint.h"
#include "PerfectPlay.h"
#include "Platform.h"
#include "Puzzle.h"
#include "RankInference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Players = Puzzle::Players;

// Does nothing, pauses for no time, draws from a fast seeded generator.
class QuietPlatform : public Platform
{
public:
    explicit QuietPlatform(unsigned seed = 1) : m_rng(seed) { }
    void repaintPlayerRow(int) override { }
    void repaint() override { }
    void setBusyCursor(bool) override { }
    void randomize() override { }
    int random(int n) override { return int(m_rng() % unsigned(n)); }

private:
    std::minstd_rand m_rng;
};

// A pick, and what follows its pause at once, as the window's clock would run
// it; returns whether it brought a verdict.
bool pick(Puzzle &puzzle, int row, int col)
{
    puzzle.PlayerGridClick(row, col);
    if (!puzzle.pendingPause() || !puzzle.resume())
        return false;
    puzzle.verdictClosed();
    return true;
}

enum class Style { Careless, Sensible };

// Picks for one random game: two different players per match; a sensible player
// avoids pairs whose result already follows from the matches so far.
class Player
{
public:
    Player(Style style, unsigned seed) : m_style(style), m_rng(seed) { }

    std::pair<int, int> next()
    {
        std::vector<std::pair<int, int>> pairs;
        for (int pass = 0; pass < 2 && pairs.empty(); ++pass) {
            for (int x = 0; x < Players; ++x) {
                for (int y = x + 1; y < Players; ++y) {
                    if (m_style == Style::Careless || pass == 1 || !known(x, y))
                        pairs.emplace_back(x, y);
                }
            }
        }
        auto pair = pairs[m_rng() % pairs.size()];
        if (m_rng() % 2)
            std::swap(pair.first, pair.second);
        return pair;
    }

    void learn(int w, int l)
    {
        m_beats[w][l] = true;
        for (int k = 0; k < Players; ++k)
            for (int i = 0; i < Players; ++i)
                for (int j = 0; j < Players; ++j)
                    m_beats[i][j] = m_beats[i][j] || (m_beats[i][k] && m_beats[k][j]);
    }

private:
    bool known(int x, int y) const { return m_beats[x][y] || m_beats[y][x]; }

    Style m_style;
    std::mt19937 m_rng;
    std::array<std::array<bool, Players>, Players> m_beats {};
};

struct Call
{
    Board board;
    std::string w;
    std::string l;
};

// The board before every match of many seeded random games, with that match's result.
std::vector<Call> recordCalls(Style style, int games)
{
    std::vector<Call> calls;
    QuietPlatform platform;
    Puzzle puzzle(platform);
    for (int g = 0; g < games; ++g) {
        puzzle.NewBtnClick();
        Player player(style, unsigned(g) + 1);
        while (!puzzle.board().isComplete() && puzzle.matchCount() < 1000) {
            const auto [x, y] = player.next();
            const bool xWins = puzzle.strength()[x] > puzzle.strength()[y];
            const int w = xWins ? x : y;
            const int l = xWins ? y : x;
            calls.push_back({puzzle.board(), Puzzle::letter(w), Puzzle::letter(l)});
            player.learn(w, l);
            pick(puzzle, 1, x);
            pick(puzzle, 2, y);
        }
    }
    return calls;
}

const std::vector<Call> &calls(Style style)
{
    static const std::vector<Call> careless = recordCalls(Style::Careless, 500);
    static const std::vector<Call> sensible = recordCalls(Style::Sensible, 500);
    return style == Style::Careless ? careless : sensible;
}

// ShowRanks on copies of recorded boards, in turn. The copies are made in small
// batches with the clock stopped, so only the inference itself is timed, on a
// board that is in the cache as it is in the program.
void BM_ShowRanks(benchmark::State &state, Style style)
{
    const auto &recorded = calls(style);
    const std::size_t batchSize = std::size_t(state.range(0));
    std::vector<Call> batch(batchSize);
    std::size_t next = 0;
    std::size_t i = batch.size();
    for (auto _ : state) {
        if (i == batch.size()) {
            state.PauseTiming();
            for (auto &call : batch) {
                call = recorded[next];
                next = (next + 1) % recorded.size();
            }
            i = 0;
            state.ResumeTiming();
        }
        Call &call = batch[i++];
        RankInference::ShowRanks(call.board, call.w, call.l);
        benchmark::DoNotOptimize(call.board);
    }
    state.counters["boards"] = double(recorded.size());
}
BENCHMARK_CAPTURE(BM_ShowRanks, careless, Style::Careless)->ArgName("batch")->Arg(128);
BENCHMARK_CAPTURE(BM_ShowRanks, sensible, Style::Sensible)->ArgName("batch")->Arg(128);

// New players: shuffle, silent solve, start over.
void BM_NewBtnClick(benchmark::State &state)
{
    QuietPlatform platform;
    Puzzle puzzle(platform);
    puzzle.NewBtnClick();
    for (auto _ : state) {
        puzzle.NewBtnClick();
        benchmark::DoNotOptimize(puzzle.bestCount());
    }
}
BENCHMARK(BM_NewBtnClick);

// The hint on the results of an attempt, at every match of seeded sensible
// games: fitting orders, best play's worst case and the pair to try, as one
// press of H.
void BM_Hint(benchmark::State &state)
{
    std::vector<Results> attempts;
    for (unsigned g = 1; g <= 200; ++g) {
        Player player(Style::Sensible, g);
        QuietPlatform platform;
        Puzzle puzzle(platform);
        puzzle.NewBtnClick();
        while (!puzzle.board().isComplete()) {
            attempts.push_back(puzzle.results());
            const auto [x, y] = player.next();
            const bool xWins = puzzle.strength()[x] > puzzle.strength()[y];
            player.learn(xWins ? x : y, xWins ? y : x);
            pick(puzzle, 1, x);
            pick(puzzle, 2, y);
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const Hint hint(attempts[i]);
        benchmark::DoNotOptimize(hint.first());
        i = (i + 1) % attempts.size();
    }
    state.counters["attempts"] = double(attempts.size());
}
BENCHMARK(BM_Hint);

// The results after every match of seeded random games, no result included:
// careless games pick any two players, sensible ones only pairs whose result
// is open. A game ends when the results fix the order.
std::vector<Results> randomPositions(Style style, int games)
{
    std::vector<Results> positions;
    std::mt19937 rng {1};
    for (int g = 0; g < games; ++g) {
        std::array<int, Players> strength {0, 1, 2, 3, 4, 5, 6, 7};
        std::shuffle(strength.begin(), strength.end(), rng);
        Player player(style, unsigned(g) + 1);
        Results results;
        positions.push_back(results);
        while (!results.fixOrder()) {
            const auto [x, y] = player.next();
            const int w = strength[x] > strength[y] ? x : y;
            const int l = w == x ? y : x;
            player.learn(w, l);
            results.add(w, l);
            positions.push_back(results);
        }
    }
    return positions;
}

// Best play from a position: its worst case and every match that keeps it, as
// the hint and the review ask for them.
void perfectPlay(const Results &position)
{
    const PerfectPlay play(position);
    benchmark::DoNotOptimize(play.keepingMatches());
}

// Every position of 10,000 random games, and the time of the slowest of them:
// each timed three times, the least taken, so that a pause of the machine's
// own does not count as the position's.
struct Positions
{
    std::vector<Results> all;
    double slowestUs = 0;
};

const Positions &positions(Style style)
{
    static const auto timed = [](Style s) {
        Positions p {randomPositions(s, 10000)};
        for (const Results &position : p.all) {
            double least = 1e9;
            for (int run = 0; run < 3; ++run) {
                const auto start = std::chrono::steady_clock::now();
                perfectPlay(position);
                const std::chrono::duration<double, std::micro> took
                    = std::chrono::steady_clock::now() - start;
                least = std::min(least, took.count());
            }
            p.slowestUs = std::max(p.slowestUs, least);
        }
        return p;
    };
    static const Positions careless = timed(Style::Careless);
    static const Positions sensible = timed(Style::Sensible);
    return style == Style::Careless ? careless : sensible;
}

void BM_PerfectPlay(benchmark::State &state, Style style)
{
    const Positions &p = positions(style);
    std::size_t i = 0;
    for (auto _ : state) {
        perfectPlay(p.all[i]);
        i = (i + 1) % p.all.size();
    }
    state.counters["positions"] = double(p.all.size());
    state.counters["slowest_us"] = p.slowestUs;
}
BENCHMARK_CAPTURE(BM_PerfectPlay, careless, Style::Careless);
BENCHMARK_CAPTURE(BM_PerfectPlay, sensible, Style::Sensible);

// Picks of whole games on one hidden order, played on a puzzle of their own, so
// that the timed loop only replays them. The last game is finished.
std::vector<std::pair<int, int>> recordPicks(Style style, Puzzle &puzzle, int matches)
{
    std::vector<std::pair<int, int>> picks;
    for (unsigned game = 1; int(picks.size()) < matches; ++game) {
        Player player(style, game);
        puzzle.RestartBtnClick();
        while (!puzzle.rankingDone()) {
            const auto [x, y] = player.next();
            const bool xWins = puzzle.strength()[x] > puzzle.strength()[y];
            player.learn(xWins ? x : y, xWins ? y : x);
            pick(puzzle, 1, x);
            pick(puzzle, 2, y);
            picks.emplace_back(x, y);
        }
    }
    return picks;
}

// One match: both picks through PlayerGridClick, the pause resumed at once. Games follow each
// other: a finished ranking starts over at the next pick.
void BM_Match(benchmark::State &state, Style style)
{
    QuietPlatform platform;
    Puzzle puzzle(platform);
    puzzle.NewBtnClick();
    Puzzle rehearsal(platform);
    rehearsal.setStrength(puzzle.strength());
    const auto picks = recordPicks(style, rehearsal, 20000);
    int verdicts = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        pick(puzzle, 1, picks[i].first);
        verdicts += pick(puzzle, 2, picks[i].second) ? 1 : 0;
        if (++i == picks.size())
            i = 0;
    }
    state.counters["matches/verdict"] = double(state.iterations()) / verdicts;
    state.counters["picks"] = double(picks.size());
}
BENCHMARK_CAPTURE(BM_Match, careless, Style::Careless);
BENCHMARK_CAPTURE(BM_Match, sensible, Style::Sensible);

} // namespace

BENCHMARK_MAIN();
