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

// No pauses, no painting; messages are recorded and draws come from the input.
class FuzzPlatform : public Platform
{
public:
    explicit FuzzPlatform(Bytes &bytes) : m_bytes(bytes) { }

    std::vector<std::string> messages;
    std::vector<int> draws;

    void repaintPlayerRow(int row) override { CHECK(row == 1 || row == 2); }
    void processEvents() override { }
    void setBusyCursor(bool busy) override
    {
        CHECK(busy != m_busy);
        m_busy = busy;
    }
    void pause(int ms) override { CHECK(ms == 0 || ms == Puzzle::MatchPause); }
    void showMessage(const std::string &text) override { messages.push_back(text); }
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

void checkBoard(const Board &b, const Order &strength)
{
    bool seenEmpty = false;
    bool fullChain = false;
    for (int r = 0; r < Board::Rows; ++r) {
        if (b.isEmptyRow(r)) {
            seenEmpty = true;
            for (int c = 0; c < Board::Cols; ++c)
                CHECK(b.cell(r, c) == Board::Blank);
            continue;
        }
        CHECK(!seenEmpty); // chains come before empty rows
        int len = 0;
        while (len < Board::Cols && b.cell(r, len) != Board::Blank)
            ++len;
        CHECK(len >= 2);
        unsigned seen = 0;
        for (int c = 0; c < Board::Cols; ++c) {
            const std::string &s = b.cell(r, c);
            if (c >= len) {
                CHECK(s == Board::Blank);
                continue;
            }
            CHECK(s.size() == 1 && s[0] >= 'A' && s[0] <= 'H');
            const int p = s[0] - 'A';
            CHECK(!(seen & (1u << p))); // no player twice in a row
            seen |= 1u << p;
            if (c > 0) // strongest first
                CHECK(strength[b.cell(r, c - 1)[0] - 'A'] > strength[p]);
        }
        if (len == Board::Cols)
            fullChain = true;
    }
    if (fullChain)
        CHECK(b.isComplete());
}

void checkMatchLine(const std::string &line, const std::string &sep1, const std::string &sep2,
    int n, const Order &strength)
{
    const std::string head = "Match " + std::to_string(n) + ":" + sep1 + "Player ";
    CHECK(line.size() == head.size() + 1 + 5 + sep2.size() + 7 + 1);
    CHECK(line.compare(0, head.size(), head) == 0);
    const char w = line[head.size()];
    const char l = line.back();
    CHECK(w >= 'A' && w <= 'H' && l >= 'A' && l <= 'H' && w != l);
    CHECK(line.compare(head.size() + 1, std::string::npos, " over" + sep2 + "Player " + l) == 0);
    CHECK(strength[w - 'A'] > strength[l - 'A']);
}

// Lines before `from` were checked at an earlier step and have not changed since.
void checkLog(const Puzzle &puzzle, bool solved, const Order &strength, int from)
{
    const auto &lines = puzzle.log().lines();
    const int n = puzzle.matchCount();
    CHECK(puzzle.matchLabel() == std::to_string(n));
    if (!solved) {
        CHECK(int(lines.size()) == n);
        for (int i = from; i < n; ++i)
            checkMatchLine(lines[i], " ", " ", i + 1, strength);
        CHECK(puzzle.log().itemIndex() == n - 1);
        return;
    }
    CHECK(int(lines.size()) == n + 3);
    CHECK(n >= 12 && n <= 17);
    CHECK(lines[0] == "Form 4 sorted lists of 2 players each");
    CHECK(lines[5] == "Form 2 sorted lists of 4 players each");
    int m = 0;
    int third = -1;
    for (int i = 1; i < int(lines.size()); ++i) {
        if (i == 5)
            continue;
        if (lines[i] == "Form final sorted list of 8 players") {
            CHECK(third == -1);
            third = i;
            continue;
        }
        checkMatchLine(lines[i], "  ", "  ", ++m, strength);
    }
    CHECK(m == n);
    CHECK(third >= 10 && third <= 12); // 4 to 6 matches merge the pairs
    CHECK(puzzle.log().itemIndex() == int(lines.size()) - 1);
}

void checkPicks(const Puzzle &puzzle)
{
    const int p1 = puzzle.pick1();
    const int p2 = puzzle.pick2();
    CHECK(p1 >= -1 && p1 < Puzzle::Players);
    CHECK(p2 >= -1 && p2 < Puzzle::Players);
    CHECK(p1 != p2 || p1 == -1);
    for (int row = 1; row <= 2; ++row) {
        for (int c = 0; c < Puzzle::Players; ++c)
            CHECK(puzzle.playerCell(row, c) == Puzzle::letter(c));
    }
}

// The results of an attempt, each winner over loser; whether they fix the order
// is worked out afresh from all of them (Warshall's closure), apart from the
// puzzle's own bookkeeping.
bool fixOrder(const std::vector<std::pair<int, int>> &results)
{
    constexpr int N = Puzzle::Players;
    bool beats[N][N] = {};
    for (const auto &[w, l] : results)
        beats[w][l] = true;
    for (int k = 0; k < N; ++k) {
        for (int i = 0; i < N; ++i) {
            for (int j = 0; j < N; ++j)
                beats[i][j] = beats[i][j] || (beats[i][k] && beats[k][j]);
        }
    }
    for (int i = 0; i < N; ++i) {
        for (int j = i + 1; j < N; ++j) {
            if (!beats[i][j] && !beats[j][i])
                return false;
        }
    }
    return true;
}

std::string expectedVerdict(int best, int count)
{
    if (best >= count)
        return "Ranking complete with minimum # of Matches!\rGood job!!";
    if (count >= Puzzle::Goal)
        return "OK, but I'm sure you can do better, try again";
    return "Ranking completed in under 20 gemaes\rBut I can do it in " + std::to_string(best) + "!";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Bytes bytes(data, size);
    FuzzPlatform platform(bytes);
    Puzzle puzzle(platform);

    // The hidden order, shuffled from the first bytes.
    std::vector<int> draws;
    for (int n = Puzzle::Players - 1; n >= 1; --n)
        draws.push_back(bytes.next() % (n + 1));
    Order strength = shuffled(draws);
    puzzle.setStrength(strength);
    CHECK(puzzle.strength() == strength);
    const int best = puzzle.bestCount();
    CHECK(best >= 12 && best <= 17);
    int bestCount = best;

    bool solved = false;
    std::vector<std::pair<int, int>> results; // since the last start over
    while (!bytes.atEnd()) {
        const int action = bytes.next() % 18;
        const bool wasDone = puzzle.rankingDone();
        const int count = puzzle.matchCount();
        const std::size_t messages = platform.messages.size();
        if (action < 16) {
            const int row = action < 8 ? 1 : 2;
            const int col = action % 8;
            const int other = row == 1 ? puzzle.pick2() : puzzle.pick1();
            const bool ignored = !wasDone && (col == puzzle.pick1() || col == puzzle.pick2());
            const bool played = !ignored && (wasDone ? false : other != -1);
            puzzle.PlayerGridClick(row, col);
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
                results.emplace_back(firstWins ? p1 : p2, firstWins ? p2 : p1);
                // Row 0 is full exactly when the results fix the order.
                CHECK(puzzle.board().isComplete() == fixOrder(results));
            } else if (ignored) {
                CHECK(puzzle.matchCount() == count);
            } else {
                CHECK(puzzle.pick(row) == col);
                CHECK(puzzle.matchCount() == (wasDone ? 0 : count));
            }
        } else if (action == 16) {
            puzzle.SolveBtnClick();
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
        checkBoard(puzzle.board(), strength);
        checkPicks(puzzle);
        checkLog(puzzle, solved, strength, action < 16 && !wasDone ? count : 0);

        // A verdict comes exactly when a match completes the board.
        if (platform.messages.size() != messages) {
            CHECK(action < 16 && platform.messages.size() == messages + 1);
            CHECK(puzzle.board().isComplete() && puzzle.rankingDone());
            CHECK(platform.messages.back() == expectedVerdict(bestCount, puzzle.matchCount()));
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
                checkBoard(puzzle.board(), strength);
                checkPicks(puzzle);
                solved = false;
            }
        } else if (action < 16 && puzzle.matchCount() == count + 1) {
            CHECK(!puzzle.board().isComplete());
        }
    }
    return 0;
}
