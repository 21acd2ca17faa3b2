#include "RankInference.h"

#include "Board.h"
#include "CodedBoard.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>

namespace {

using Code = CodedBoard::Code;
using Word = CodedBoard::Word;

// A set of codes.
class CodeSet
{
public:
    bool empty() const { return (m_bits[0] | m_bits[1] | m_bits[2] | m_bits[3]) == 0; }
    void clear() { m_bits = {}; }
    void insert(Code k) { m_bits[k / 64] |= std::uint64_t(1) << (k % 64); }
    // Cells from..to-1 of a row.
    void insertCells(Word row, int from, int to)
    {
        for (int c = from; c < to; ++c)
            insert(Code(row >> (8 * c)));
    }

    // Whether the two sets have exactly one code in common, and which.
    bool oneInCommon(const CodeSet &other, Code &found) const
    {
        int words = 0;
        int at = 0;
        std::uint64_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            if (const std::uint64_t both = m_bits[i] & other.m_bits[i]) {
                ++words;
                at = i;
                bits = both;
            }
        }
        if (words != 1 || (bits & (bits - 1)) != 0)
            return false;
        found = Code(64 * at + std::countr_zero(bits));
        return true;
    }

private:
    std::array<std::uint64_t, 4> m_bits {};
};

// Extends the first chain that can take W over L at one of its ends, or starts a
// new chain. Returns false when the new pair was already known: the call ends.
bool recordResult(CodedBoard &b, Code w, Code l)
{
    for (int p = 0; p < Board::Rows; ++p) {
        if (b.isEmptyRow(p)) {
            b.setCell(p, 0, w);
            b.setCell(p, 1, l);
            if (b.containingRow(p) >= 0) {
                b.deleteRankRow(p);
                return false;
            }
            return true;
        }
        for (int i = 0; i < Board::Cols - 1; ++i) {
            if (b.cell(p, i) == w && b.cell(p, i + 1) == CodedBoard::Blank) {
                b.setCell(p, i + 1, l);
                return true;
            }
            if (b.cell(p, i) == l && i == 0) {
                b.insertCell(p, 0, w);
                return true;
            }
        }
    }
    // No row could take it: the result is dropped, the rules still run.
    return true;
}

// W and L between the same two neighbours in two chains: put W before L in both.
// One pair of insertions at most, or the recorded row would hold a player twice.
void sameNeighbours(CodedBoard &b, Code w, Code l)
{
    bool recorded = false;
    Code prev = CodedBoard::Blank;
    Code next = CodedBoard::Blank;
    int R = 0;
    int P = 0;
    bool recordedW = false;
    for (int p = 0; p < Board::Rows; ++p) {
        for (int i = 1; i < Board::Cols - 1; ++i) {
            const bool isW = b.cell(p, i) == w;
            if (!isW && b.cell(p, i) != l)
                continue;
            if (!recorded) {
                recorded = true;
                prev = b.cell(p, i - 1);
                next = b.cell(p, i + 1);
                R = p;
                P = i;
                recordedW = isW;
            } else if (isW != recordedW && p != R && b.cell(p, i - 1) == prev
                && b.cell(p, i + 1) == next) {
                if (isW) {
                    b.insertCell(p, i + 1, l);
                    b.insertCell(R, P, w);
                } else {
                    b.insertCell(p, i, w);
                    b.insertCell(R, P + 1, l);
                }
                return;
            }
        }
    }
}

// Adjacent a, z in one chain with players between them in another: copy those in.
// `up` and `down` carry over from row to row.
void fillGaps(CodedBoard &b)
{
    int up = -1;
    int down = -1;
    for (int p = 0; p < Board::Rows; ++p) {
        if (b.isEmptyRow(p))
            continue;
        bool done = false;
        for (int i = 0; i < Board::Cols - 1 && !done; ++i) {
            const Code a = b.cell(p, i);
            const Code z = b.cell(p, i + 1);
            // A Blank is never hit: two Blanks (past the chain's end) change nothing,
            // and neither does an empty row q.
            if (a == CodedBoard::Blank && z == CodedBoard::Blank)
                continue;
            for (unsigned rows = b.chainRows() & ~(1u << p); rows && !done; rows &= rows - 1) {
                const int q = std::countr_zero(rows);
                // Walking row q to its first Blank, each a or z is a hit, and
                // `up` and `down` end at the last a and the last z.
                const Word row = b.row(q);
                const Word atA = CodedBoard::matches(row, a);
                const Word atZ = CodedBoard::matches(row, z);
                const int hits = CodedBoard::markCount(atA) + CodedBoard::markCount(atZ);
                if (atA)
                    up = CodedBoard::lastMark(atA);
                if (atZ)
                    down = CodedBoard::lastMark(atZ);
                if (hits == 2 && down - up > 1) {
                    for (int c = down - 1; c >= up + 1; --c)
                        b.insertCell(p, i + 1, b.cell(q, c));
                    done = true;
                }
            }
        }
    }
}

// Exactly one player known to lie below a and above z: insert it between them.
void singlePlayers(CodedBoard &b)
{
    CodeSet below;
    CodeSet above;
    for (int p = 0; p < Board::Rows; ++p) {
        if (b.isEmptyRow(p))
            continue;
        bool done = false;
        for (int i = 0; i < Board::Cols - 1 && !done; ++i) {
            const Code a = b.cell(p, i);
            const Code z = b.cell(p, i + 1);
            // A Blank is never found before a row's first Blank, so one set stays empty.
            if (a == CodedBoard::Blank || z == CodedBoard::Blank)
                continue;
            below.clear();
            above.clear();
            for (unsigned rows = b.chainRows() & ~(1u << p); rows && !done; rows &= rows - 1) {
                const int q = std::countr_zero(rows);
                // Every a adds the cells after it, every z past cell 0 the cells
                // before it: together, those after the first a and before the last z.
                const Word row = b.row(q);
                const Word atA = CodedBoard::matches(row, a);
                const Word atZ = CodedBoard::matches(row, z);
                if (atA)
                    below.insertCells(row, CodedBoard::firstMark(atA) + 1, Board::Cols);
                if (atZ)
                    above.insertCells(row, 0, CodedBoard::lastMark(atZ));
                // A row that adds nothing leaves the count as it was.
                if (!(atA | atZ) || below.empty() || above.empty())
                    continue;
                Code found = 0;
                if (below.oneInCommon(above, found)) {
                    b.insertCell(p, i + 1, found);
                    done = true;
                }
            }
        }
    }
}

// Drops every chain that another chain contains, looking again at the row that
// moves up after each deletion.
void dropContained(CodedBoard &b)
{
    for (int p = 0; p < Board::Rows;) {
        if (!b.isEmptyRow(p) && b.containingRow(p) >= 0)
            b.deleteRankRow(p);
        else
            ++p;
    }
}

} // namespace

void RankInference::ShowRanks(Board &board, const std::string &W, const std::string &L)
{
    CodedBoard codes(board, W, L);
    const Code w = codes.w();
    const Code l = codes.l();
    if (recordResult(codes, w, l)) {
        sameNeighbours(codes, w, l);
        fillGaps(codes);
        singlePlayers(codes);
        dropContained(codes);
    }
    codes.writeBack(board);
}
