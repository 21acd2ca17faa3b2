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

// The board while the rules run, each distinct cell string replaced by a small
// code (the Blank is 0), so that the rules compare bytes, not strings; each row
// is one 64-bit word. Equal strings get equal codes and different strings
// different ones, so every test of the rules gives what it gives on the
// strings. At the end only the cells whose content changed are written back.
class Codes
{
public:
    static constexpr Code Blank = 0;
    // Every cell and the two players of the match can be different strings.
    static constexpr int MaxCodes = Board::Rows * Board::Cols + 3;

    explicit Codes(const Board &board)
    {
        m_charCode.fill(Unassigned);
        m_charCode[static_cast<unsigned char>(Board::Blank[0])] = Blank;
        m_char[Blank] = Board::Blank[0];
        m_other[Blank] = -1;
        m_count = 1;
        for (int r = 0; r < Board::Rows; ++r) {
            Word row = 0;
            for (int c = 0; c < Board::Cols; ++c)
                row |= Word(code(board.cell(r, c))) << (8 * c);
            m_rows[r] = row;
        }
        m_original = m_rows;
    }

    Code code(const std::string &s)
    {
        if (s.size() == 1) {
            Code &k = m_charCode[static_cast<unsigned char>(s[0])];
            if (k == Unassigned) {
                k = Code(m_count++);
                m_char[k] = s[0];
                m_other[k] = -1;
            }
            return k;
        }
        for (std::size_t i = 0; i < m_others.size(); ++i) {
            if (m_others[i] == s)
                return m_otherCode[i];
        }
        const Code k = Code(m_count++);
        m_other[k] = static_cast<std::int8_t>(m_others.size());
        m_others.push_back(s);
        m_otherCode.push_back(k);
        return k;
    }

    Word row(int r) const { return m_rows[r]; }
    Code cell(int r, int c) const { return Code(m_rows[r] >> (8 * c)); }
    void setCell(int r, int c, Code k)
    {
        m_rows[r] = (m_rows[r] & ~(Word(0xff) << (8 * c))) | Word(k) << (8 * c);
    }
    bool isEmptyRow(int r) const { return cell(r, 0) == Blank; }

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
                if (k == Code(m_original[r] >> (8 * c)))
                    continue;
                if (m_other[k] < 0)
                    board.setCell(r, c, std::string(1, m_char[k]));
                else
                    board.setCell(r, c, m_others[m_other[k]]);
            }
        }
    }

private:
    static constexpr Code Unassigned = 0xff;

    std::array<Word, Board::Rows> m_rows;
    std::array<Word, Board::Rows> m_original;
    std::array<Code, 256> m_charCode;
    // Per code: its character, or its index in m_others when it is not one character.
    std::array<char, MaxCodes> m_char {};
    std::array<std::int8_t, MaxCodes> m_other {};
    std::vector<std::string> m_others;
    std::vector<Code> m_otherCode;
    int m_count = 0;
};

// A set of codes.
class CodeSet
{
public:
    bool empty() const { return (m_bits[0] | m_bits[1]) == 0; }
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
        const std::uint64_t lo = m_bits[0] & other.m_bits[0];
        const std::uint64_t hi = m_bits[1] & other.m_bits[1];
        if ((lo == 0) == (hi == 0))
            return false;
        const std::uint64_t bits = lo ? lo : hi;
        found = Code((lo ? 0 : 64) + std::countr_zero(bits));
        return (bits & (bits - 1)) == 0;
    }

private:
    static_assert(Codes::MaxCodes <= 128);
    std::array<std::uint64_t, 2> m_bits {};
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
            for (int q = 0; q < Board::Rows && !done; ++q) {
                if (q == p || b.isEmptyRow(q))
                    continue;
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
            for (int q = 0; q < Board::Rows && !done; ++q) {
                if (q == p || b.isEmptyRow(q))
                    continue;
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
    Codes codes(board);
    const Code w = codes.code(W);
    const Code l = codes.code(L);
    if (recordResult(codes, w, l)) {
        sameNeighbours(codes, w, l);
        fillGaps(codes);
        singlePlayers(codes);
        dropContained(codes);
    }
    codes.writeBack(board);
}
