#include "RankInference.h"

#include "Board.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Code = std::uint8_t;
using Word = std::uint64_t;

constexpr Word Ones = 0x0101010101010101;
constexpr Word Highs = 0x8080808080808080;

// A row of eight codes in one word, cell c in byte c (bits 8c to 8c+7).
constexpr Word broadcast(Code k)
{
    return Ones * k;
}

// 0x80 in every byte of v that is 0, and nothing else.
constexpr Word zeroBytes(Word v)
{
    return ~(((v & ~Highs) + ~Highs) | v | ~Highs);
}

// 0x80 in every cell before the row's first Blank (code 0).
constexpr Word beforeFirstBlank(Word row)
{
    const Word z = zeroBytes(row);
    return z ? ((z & (0 - z)) - 1) & Highs : Highs;
}

// The cells of `row` equal to k before its first Blank, as 0x80 bytes.
constexpr Word matches(Word row, Word prefix, Code k)
{
    return zeroBytes(row ^ broadcast(k)) & prefix;
}

// How many bytes are marked (std::popcount is a library call on baseline x86-64).
constexpr int markCount(Word marks)
{
    return int(((marks >> 7) * Ones) >> 56);
}

constexpr int firstByte(Word marks)
{
    return std::countr_zero(marks) / 8;
}

constexpr int lastByte(Word marks)
{
    return (63 - std::countl_zero(marks)) / 8;
}

// The board while the rules run, each distinct cell string replaced by a
// one-byte code, so that the rules compare bytes, not strings; each row is one
// 64-bit word. A one-character string is coded as its character XOR the Blank's
// character, which makes the Blank 0; any other string (the empty cells of a
// board never started over) gets a byte that no one-character string of this
// call uses. Equal strings thus get equal codes and different strings
// different ones, so every test of the rules gives what it gives on the
// strings. At the end only the cells whose content changed are written back.
class Codes
{
public:
    static constexpr Code Blank = 0;

    Codes(const Board &board, const std::string &W, const std::string &L) : m_blank(Board::Blank[0])
    {
        std::uint64_t others = 0;
        for (int r = 0; r < Board::Rows; ++r) {
            Word row = 0;
            for (int c = 0; c < Board::Cols; ++c) {
                const std::string &s = board.cell(r, c);
                if (s.size() == 1)
                    row |= Word(Code(s[0] ^ m_blank)) << (8 * c);
                else
                    others |= std::uint64_t(1) << (r * Board::Cols + c);
            }
            m_rows[r] = row;
        }
        if (others || W.size() != 1 || L.size() != 1)
            codeOthers(board, others, W, L);
        m_w = code(W);
        m_l = code(L);
        m_original = m_rows;
    }

    Code w() const { return m_w; }
    Code l() const { return m_l; }

    Word row(int r) const { return m_rows[r]; }
    Code cell(int r, int c) const { return Code(m_rows[r] >> (8 * c)); }
    void setCell(int r, int c, Code k)
    {
        m_rows[r] = (m_rows[r] & ~(Word(0xff) << (8 * c))) | Word(k) << (8 * c);
    }
    bool isEmptyRow(int r) const { return cell(r, 0) == Blank; }
    // Bit r set for every row r that is not empty.
    unsigned chainRows() const
    {
        unsigned rows = 0;
        for (int r = 0; r < Board::Rows; ++r)
            rows |= unsigned(!isEmptyRow(r)) << r;
        return rows;
    }

    // As Board::InsertCell, DeleteRankRow and ContainingRow.
    void insertCell(int r, int col, Code k)
    {
        const Word before = (Word(1) << (8 * col)) - 1;
        m_rows[r] = (m_rows[r] & before) | (m_rows[r] & ~before) << 8 | Word(k) << (8 * col);
    }

    void deleteRankRow(int row)
    {
        for (int q = row; q < Board::Rows - 1; ++q)
            m_rows[q] = m_rows[q + 1];
        m_rows[Board::Rows - 1] = 0;
    }

    int containingRow(int row) const
    {
        for (int q = 0; q < Board::Rows; ++q) {
            if (q == row)
                continue;
            int n = 0;
            for (int c = 0; c < Board::Cols && cell(q, c) != Blank; ++c) {
                if (n < Board::Cols && cell(q, c) == cell(row, n))
                    ++n;
            }
            if (n > Board::Cols - 1 || cell(row, n) == Blank)
                return q;
        }
        return -1;
    }

    void writeBack(Board &board) const
    {
        for (int r = 0; r < Board::Rows; ++r) {
            if (m_rows[r] == m_original[r])
                continue;
            for (int c = 0; c < Board::Cols; ++c) {
                const Code k = cell(r, c);
                if (k != Code(m_original[r] >> (8 * c)))
                    board.setCell(r, c, text(k));
            }
        }
    }

private:
    Code code(const std::string &s) const
    {
        if (s.size() == 1)
            return Code(s[0] ^ m_blank);
        for (std::size_t i = 0; i < m_others.size(); ++i) {
            if (m_others[i] == s)
                return m_otherCodes[i];
        }
        return Blank; // not reached: codeOthers coded every such string
    }

    std::string text(Code k) const
    {
        for (std::size_t i = 0; i < m_others.size(); ++i) {
            if (m_otherCodes[i] == k)
                return m_others[i];
        }
        return std::string(1, char(k ^ m_blank));
    }

    // Codes the strings that are not one character with bytes unused by the rest.
    void codeOthers(
        const Board &board, std::uint64_t others, const std::string &W, const std::string &L)
    {
        std::array<bool, 256> used {};
        used[Blank] = true;
        for (int r = 0; r < Board::Rows; ++r) {
            for (int c = 0; c < Board::Cols; ++c) {
                if (!(others >> (r * Board::Cols + c) & 1))
                    used[cell(r, c)] = true;
            }
        }
        for (const std::string *s : {&W, &L}) {
            if (s->size() == 1)
                used[code(*s)] = true;
        }
        int next = 0;
        auto codeOf = [&](const std::string &s) {
            for (std::size_t i = 0; i < m_others.size(); ++i) {
                if (m_others[i] == s)
                    return m_otherCodes[i];
            }
            // At most 66 strings take part, so a free byte is always left.
            while (used[next])
                ++next;
            used[next] = true;
            m_others.push_back(s);
            m_otherCodes.push_back(Code(next));
            return Code(next);
        };
        for (int r = 0; r < Board::Rows; ++r) {
            for (int c = 0; c < Board::Cols; ++c) {
                if (others >> (r * Board::Cols + c) & 1)
                    setCell(r, c, codeOf(board.cell(r, c)));
            }
        }
        for (const std::string *s : {&W, &L}) {
            if (s->size() != 1)
                codeOf(*s);
        }
    }

    const char m_blank;
    std::array<Word, Board::Rows> m_rows;
    std::array<Word, Board::Rows> m_original;
    Code m_w = Blank;
    Code m_l = Blank;
    std::vector<std::string> m_others;
    std::vector<Code> m_otherCodes;
};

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
bool recordResult(Codes &b, Code w, Code l)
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
            if (b.cell(p, i) == w && b.cell(p, i + 1) == Codes::Blank) {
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
void sameNeighbours(Codes &b, Code w, Code l)
{
    bool recorded = false;
    Code prev = Codes::Blank;
    Code next = Codes::Blank;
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
void fillGaps(Codes &b)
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
            if (a == Codes::Blank && z == Codes::Blank)
                continue;
            for (unsigned rows = b.chainRows() & ~(1u << p); rows && !done; rows &= rows - 1) {
                const int q = std::countr_zero(rows);
                // Walking row q to its first Blank, each a or z is a hit, and
                // `up` and `down` end at the last a and the last z.
                const Word row = b.row(q);
                const Word prefix = beforeFirstBlank(row);
                const Word atA = matches(row, prefix, a);
                const Word atZ = matches(row, prefix, z);
                const int hits = markCount(atA) + markCount(atZ);
                if (atA)
                    up = lastByte(atA);
                if (atZ)
                    down = lastByte(atZ);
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
void singlePlayers(Codes &b)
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
            if (a == Codes::Blank || z == Codes::Blank)
                continue;
            below.clear();
            above.clear();
            for (unsigned rows = b.chainRows() & ~(1u << p); rows && !done; rows &= rows - 1) {
                const int q = std::countr_zero(rows);
                // Every a adds the cells after it, every z past cell 0 the cells
                // before it: together, those after the first a and before the last z.
                const Word row = b.row(q);
                const Word prefix = beforeFirstBlank(row);
                const Word atA = matches(row, prefix, a);
                const Word atZ = matches(row, prefix, z);
                if (atA)
                    below.insertCells(row, firstByte(atA) + 1, Board::Cols);
                if (atZ)
                    above.insertCells(row, 0, lastByte(atZ));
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
void dropContained(Codes &b)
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
    Codes codes(board, W, L);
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
