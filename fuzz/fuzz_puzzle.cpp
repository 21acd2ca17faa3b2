// Plays the puzzle from fuzzer bytes and checks its invariants after every step.
//
// Input: 8 bytes that shuffle the hidden order, then one byte per action:
// 0-7 pick in player row 1, 8-15 pick in player row 2, 16 "Solve", 17 "Start over"
// (taken modulo 18). After a verdict the next byte decides whether the window is
// activated again (odd) or play simply goes on (even); the activation's draws come
// from the bytes too.
#include "Board.h"
#include "Platform.h"
#include "Puzzle.h"
#include "PuzzleChecks.h"
#include "Verdict.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

#define CHECK(cond)                                                                                \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #cond);                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// A check of the shared ones: empty, or what is wrong.
#define CHECK_NO_FAULT(fault)                                                                      \
    do {                                                                                           \
        const std::string wrong = (fault);                                                         \
        if (!wrong.empty()) {                                                                      \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, wrong.c_str());        \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

using Order = std::array<int, Puzzle::Players>;

class Bytes
{
public:
    Bytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) { }
    bool atEnd() const { return m_pos >= m_size; }
    int next() { return atEnd() ? 0 : m_data[m_pos++]; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// No painting; draws come from the input.
class FuzzPlatform : public Platform
{
public:
    explicit FuzzPlatform(Bytes &bytes) : m_bytes(bytes) { }

    std::vector<int> draws;

    void repaintPlayerRow(int row) override { CHECK(row == 1 || row == 2); }
    void repaint() override { }
    void setBusyCursor(bool busy) override
    {
        CHECK(busy != m_busy);
        m_busy = busy;
    }
    void randomize() override { }
    int random(int n) override
    {
        CHECK(n >= 1);
        const int r = m_bytes.next() % n;
        draws.push_back(r);
        return r;
    }
    bool busy() const { return m_busy; }

private:
    Bytes &m_bytes;
    bool m_busy = false;
};

Order shuffled(const std::vector<int> &draws)
{
    Order s {0, 1, 2, 3, 4, 5, 6, 7};
    for (int n = Puzzle::Players - 1, k = 0; n >= 1; --n, ++k)
        std::swap(s[n], s[draws[k]]);
    return s;
}

// Runs what follows a handler's pause, as the window's clock would; the
// verdict's text, when there is one, goes to `messages`.
void resumeAfterPause(
    Puzzle &puzzle, const FuzzPlatform &platform, std::vector<std::string> &messages)
{
    const auto pause = puzzle.pendingPause();
    if (!pause)
        return;
    CHECK(*pause == 0 || *pause == Puzzle::MatchPause);
    CHECK(platform.busy() == (*pause == Puzzle::MatchPause));
    if (const auto verdict = puzzle.resume()) {
        messages.push_back(verdictName(*verdict));
        CHECK(!puzzle.rankingDone());
        puzzle.verdictClosed();
    }
    CHECK(!puzzle.pendingPause());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Bytes bytes(data, size);
    FuzzPlatform platform(bytes);
    Puzzle puzzle(platform);
    std::vector<std::string> verdicts;

    // The hidden order, shuffled from the first bytes.
    std::vector<int> draws;
    for (int n = Puzzle::Players - 1; n >= 1; --n)
        draws.push_back(bytes.next() % (n + 1));
    Order strength = shuffled(draws);
    puzzle.setStrength(strength);
    const int best = puzzle.bestCount();
    CHECK(best >= 12 && best <= 17);
    int bestCount = best;

    bool solved = false;
    PlayedResults results; // since the last start over
    while (!bytes.atEnd()) {
        const int action = bytes.next() % 18;
        const bool wasDone = puzzle.rankingDone();
        const int count = puzzle.matchCount();
        const std::size_t shown = verdicts.size();
        if (action < 16) {
            const int row = action < 8 ? 1 : 2;
            const int col = action % 8;
            const int other = row == 1 ? puzzle.pick2() : puzzle.pick1();
            const bool ignored = !wasDone && (col == puzzle.pick1() || col == puzzle.pick2());
            const bool played = !ignored && (wasDone ? false : other != -1);
            puzzle.PlayerGridClick(row, col);
            CHECK(puzzle.pendingPause().has_value() == played);
            if (played)
                CHECK(puzzle.pick1() != -1 && puzzle.pick2() != -1);
            resumeAfterPause(puzzle, platform, verdicts);
            if (wasDone) {
                solved = false;
                results.clear();
            }
            if (played) {
                CHECK(puzzle.matchCount() == count + 1);
                CHECK(puzzle.pick1() == -1 && puzzle.pick2() == -1);
                const int p1 = row == 1 ? col : other;
                const int p2 = row == 1 ? other : col;
                const bool firstWins = strength[p1] > strength[p2];
                results.add(firstWins ? p1 : p2, firstWins ? p2 : p1);
            } else if (ignored) {
                CHECK(puzzle.matchCount() == count);
            } else {
                CHECK(puzzle.pick(row) == col);
                CHECK(puzzle.matchCount() == (wasDone ? 0 : count));
            }
        } else if (action == 16) {
            puzzle.SolveBtnClick();
            CHECK(puzzle.pendingPause() == 0);
            resumeAfterPause(puzzle, platform, verdicts);
            solved = true;
            CHECK(puzzle.rankingDone());
            CHECK(puzzle.board().isComplete());
        } else {
            puzzle.RestartBtnClick();
            solved = false;
            results.clear();
            CHECK(puzzle.matchCount() == 0 && !puzzle.rankingDone());
            CHECK(puzzle.pick1() == -1 && puzzle.pick2() == -1);
            for (int r = 0; r < Board::Rows; ++r)
                CHECK(puzzle.board().isEmptyRow(r));
        }
        CHECK(!platform.busy());
        CHECK(puzzle.strength() == strength);
        CHECK(puzzle.bestCount() == bestCount);
        // Row 0 is full exactly when the results fix the order, among the rest.
        CHECK_NO_FAULT(puzzleFault(
            puzzle, solved, solved ? nullptr : &results, action < 16 && !wasDone ? count : 0));

        // A verdict comes exactly when a match completes the board.
        if (verdicts.size() != shown) {
            CHECK(action < 16 && verdicts.size() == shown + 1);
            CHECK(puzzle.board().isComplete() && puzzle.rankingDone());
            CHECK(verdicts.back() == expectedVerdict(bestCount, puzzle.matchCount()));
            if (bytes.next() % 2) {
                // Closing the box activates the window: a new puzzle.
                platform.draws.clear();
                puzzle.FormActivate();
                results.clear();
                CHECK(platform.draws.size() == Puzzle::Players - 1);
                strength = shuffled(platform.draws);
                CHECK(puzzle.strength() == strength);
                bestCount = puzzle.bestCount();
                CHECK(bestCount >= 12 && bestCount <= 17);
                CHECK(puzzle.matchCount() == 0 && !puzzle.rankingDone());
                CHECK(puzzle.log().count() == 0);
                solved = false;
                CHECK_NO_FAULT(puzzleFault(puzzle, solved, &results));
            }
        } else if (action < 16 && puzzle.matchCount() == count + 1) {
            CHECK(!puzzle.board().isComplete());
        }
    }
    return 0;
}
