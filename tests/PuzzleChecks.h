#pragma once

// The puzzle's invariants as the property tests, the soak and the fuzz target
// check them, with the standard library alone. Each check returns an empty
// string when all is well, else what is wrong; messages are built only then.

#include "Board.h"
#include "Puzzle.h"
#include "RankInference.h"
#include "Verdict.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The results of one attempt as the tests keep them, apart from the puzzle's own
// bookkeeping: what follows from them is worked out afresh from all of them
// (Warshall's closure), and the rank inference alone makes its board of them.
class PlayedResults
{
public:
    PlayedResults() { clear(); }

    void clear()
    {
        m_matches.clear();
        m_beats = {};
        m_inferred.clear();
    }

    void add(int winner, int loser)
    {
        m_matches.emplace_back(winner, loser);
        RankInference::ShowRanks(m_inferred, Puzzle::letter(winner), Puzzle::letter(loser));
        m_beats = {};
        for (const auto &[w, l] : m_matches)
            m_beats[w][l] = true;
        for (int k = 0; k < Puzzle::Players; ++k) {
            for (int i = 0; i < Puzzle::Players; ++i) {
                for (int j = 0; j < Puzzle::Players; ++j)
                    m_beats[i][j] = m_beats[i][j] || (m_beats[i][k] && m_beats[k][j]);
            }
        }
    }

    int matches() const { return static_cast<int>(m_matches.size()); }
    bool beats(int x, int y) const { return m_beats[x][y]; }
    bool known(int x, int y) const { return beats(x, y) || beats(y, x); }
    bool fixesOrder() const
    {
        for (int x = 0; x < Puzzle::Players; ++x) {
            for (int y = x + 1; y < Puzzle::Players; ++y) {
                if (!known(x, y))
                    return false;
            }
        }
        return true;
    }
    // The board the inference makes of these results on its own.
    const Board &inferred() const { return m_inferred; }

private:
    std::vector<std::pair<int, int>> m_matches;
    std::array<std::array<bool, Puzzle::Players>, Puzzle::Players> m_beats {};
    Board m_inferred;
};

// A verdict by its parts, as the tests name it: "minimum", "over the goal",
// or "under the goal, the program's 13".
inline std::string verdictName(const Verdict &verdict)
{
    switch (verdict.outcome) {
    case Outcome::Minimum:
        return "minimum";
    case Outcome::OverGoal:
        return "over the goal";
    case Outcome::UnderGoal:
        return "under the goal, the program's " + std::to_string(verdict.bestCount);
    case Outcome::GivenUp:
        break;
    }
    return "given up";
}

// The verdict a ranking completed in `count` matches gets against the program's `best`.
inline std::string expectedVerdict(int best, int count)
{
    if (best >= count)
        return "minimum";
    if (count >= Puzzle::Goal)
        return "over the goal";
    return "under the goal, the program's " + std::to_string(best);
}

// The board as its rows in brackets, for failure messages.
inline std::string boardText(const Board &b)
{
    std::string text;
    for (int r = 0; r < Board::Rows; ++r) {
        text += r ? " [" : "[";
        for (int c = 0; c < Board::Cols; ++c)
            text += b.cell(r, c);
        text += ']';
    }
    return text;
}

// Rows are chains of letters that agree with the hidden order, hold no player
// twice, end in Blanks and come before the empty rows; a full chain anywhere
// means row 0 is complete. With `played`, the board comes from those results
// alone: each chain's neighbours follow from them and no chain lies in another.
inline std::string boardFault(const Puzzle &p, const PlayedResults *played = nullptr)
{
    const Board &b = p.board();
    const auto &strength = p.strength();
    const auto rowText = [](int r) { return "row " + std::to_string(r); };
    bool seenEmpty = false;
    bool fullChain = false;
    for (int r = 0; r < Board::Rows; ++r) {
        int len = 0;
        while (len < Board::Cols && b.cell(r, len) != Board::Blank)
            ++len;
        if (len > 0 && seenEmpty)
            return rowText(r) + " holds a chain below an empty row";
        seenEmpty |= len == 0;
        if (len == 1)
            return rowText(r) + " holds a single player";
        fullChain |= len == Board::Cols;
        unsigned seen = 0;
        for (int c = 0; c < Board::Cols; ++c) {
            const std::string &s = b.cell(r, c);
            if (c >= len) {
                if (s != Board::Blank)
                    return rowText(r) + " holds '" + s + "' after a blank";
                continue;
            }
            if (s.size() != 1 || s[0] < 'A' || s[0] > 'H')
                return rowText(r) + " cell " + std::to_string(c) + " holds '" + s + "'";
            const int player = s[0] - 'A';
            if (seen & (1u << player))
                return rowText(r) + " holds " + s + " twice";
            seen |= 1u << player;
            if (c == 0)
                continue;
            const int above = b.cell(r, c - 1)[0] - 'A';
            if (strength[above] < strength[player])
                return rowText(r) + " ranks " + b.cell(r, c - 1) + " above the stronger " + s;
            if (played && !played->beats(above, player))
                return rowText(r) + ": " + b.cell(r, c - 1) + " over " + s
                    + " does not follow from the results";
        }
        if (played && len > 0 && b.ContainingRow(r) >= 0)
            return rowText(r) + " is contained in row " + std::to_string(b.ContainingRow(r));
    }
    if (fullChain && !b.isComplete())
        return "a full chain below an incomplete row 0";
    return {};
}

// Picks lie in -1..7 and differ; both player rows read "A" to "H".
inline std::string pickFault(const Puzzle &p)
{
    const int p1 = p.pick1();
    const int p2 = p.pick2();
    if (p1 < -1 || p1 >= Puzzle::Players || p2 < -1 || p2 >= Puzzle::Players
        || (p1 == p2 && p1 != -1))
        return "picks " + std::to_string(p1) + " and " + std::to_string(p2);
    for (int row = 1; row <= 2; ++row) {
        for (int c = 0; c < Puzzle::Players; ++c) {
            if (p.playerCell(row, c) != Puzzle::letter(c))
                return "player row " + std::to_string(row) + " cell " + std::to_string(c)
                    + " holds '" + p.playerCell(row, c) + "'";
        }
    }
    return {};
}

// Log entry i is match n of `kind`, its winner the stronger of two players.
inline bool isMatchEntry(const Puzzle &p, const LogEntry &entry, int n, LogEntry::Kind kind)
{
    const auto player = [](int x) { return x >= 0 && x < Puzzle::Players; };
    return entry.kind == kind && entry.number == n && player(entry.winner) && player(entry.loser)
        && entry.winner != entry.loser && p.strength()[entry.winner] > p.strength()[entry.loser];
}

// MatchLbl shows MatchCount; the log holds that many matches, numbered in
// turn, and selects its last line. After a visible solve (`solved`) its 12 to
// 17 matches are the solver's and stand under its three headings: line 0,
// line 5 and once more after 4 to 6 merging matches. Lines before `from` are
// taken as checked already.
inline std::string logFault(const Puzzle &p, bool solved, int from = 0)
{
    using Kind = LogEntry::Kind;
    const auto &entries = p.log().entries();
    const int n = p.matchCount();
    const int count = p.log().count();
    if (p.matchLabel() != std::to_string(n))
        return "MatchLbl shows " + p.matchLabel() + ", MatchCount is " + std::to_string(n);
    if (count != n + (solved ? 3 : 0))
        return "the log holds " + std::to_string(count) + " lines for " + std::to_string(n)
            + " matches" + (solved ? " and a solve" : "");
    if (p.log().itemIndex() != count - 1)
        return "the log selects line " + std::to_string(p.log().itemIndex()) + " of "
            + std::to_string(count);
    if (solved && (n < 12 || n > 17))
        return "a solve in " + std::to_string(n) + " matches";
    int match = 0;
    int third = -1;
    for (int i = 0; i < count; ++i) {
        const LogEntry &entry = entries[i];
        const auto wrong = [&] {
            return "log line " + std::to_string(i) + " is of kind "
                + std::to_string(int(entry.kind)) + ", number " + std::to_string(entry.number);
        };
        if (solved && (i == 0 || i == 5)) {
            if (entry.kind != (i == 0 ? Kind::FormPairs : Kind::FormFours))
                return wrong();
            continue;
        }
        if (solved && entry.kind == Kind::FormFinal) {
            if (third != -1 || i < 10 || i > 12)
                return wrong();
            third = i;
            continue;
        }
        ++match;
        if (i >= from && !isMatchEntry(p, entry, match, solved ? Kind::SolverMatch : Kind::Match))
            return wrong();
    }
    if (solved && third == -1)
        return "the solver's third heading is missing";
    return {};
}

// MatchCount counts the matches played since the last start over, row 0 is
// full exactly when their results fix the order, and until then the board is
// what the inference alone makes of them.
inline std::string completionFault(const Puzzle &p, const PlayedResults &played)
{
    const Board &b = p.board();
    if (p.matchCount() != played.matches())
        return "MatchCount " + std::to_string(p.matchCount()) + " after "
            + std::to_string(played.matches()) + " matches";
    if (b.isComplete() != played.fixesOrder())
        return std::string("row 0 ") + (b.isComplete() ? "full" : "not full") + " but the results "
            + (played.fixesOrder() ? "fix" : "do not fix") + " the order";
    if (!played.fixesOrder() && !(b == played.inferred()))
        return "the board differs from the inference's " + boardText(played.inferred());
    return {};
}

// Everything above. `played` holds the results since the last start over when
// the board comes from them alone (no solve since); `from` as for logFault.
inline std::string puzzleFault(
    const Puzzle &p, bool solved, const PlayedResults *played = nullptr, int from = 0)
{
    std::string wrong = boardFault(p, played);
    if (wrong.empty())
        wrong = pickFault(p);
    if (wrong.empty())
        wrong = logFault(p, solved, from);
    if (wrong.empty() && played)
        wrong = completionFault(p, *played);
    return wrong;
}
