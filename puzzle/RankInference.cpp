#include "RankInference.h"

#include "Board.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Code = std::uint8_t;

// The board while the rules run, each distinct cell string replaced by a small
// code (the Blank is 0), so that the rules compare bytes, not strings. Equal
// strings get equal codes and different strings different ones, so every test
// of the rules gives what it gives on the strings. At the end only the cells
// whose content changed are written back.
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
            for (int c = 0; c < Board::Cols; ++c)
                m_cells[r][c] = code(board.cell(r, c));
        }
        m_original = m_cells;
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

    Code cell(int r, int c) const { return m_cells[r][c]; }
    void setCell(int r, int c, Code k) { m_cells[r][c] = k; }
    bool isEmptyRow(int r) const { return m_cells[r][0] == Blank; }

    // As Board::InsertCell, DeleteRankRow and ContainingRow.
    void insertCell(int r, int col, Code k)
    {
        for (int c = Board::Cols - 1; c > col; --c)
            m_cells[r][c] = m_cells[r][c - 1];
        m_cells[r][col] = k;
    }

    void deleteRankRow(int row)
    {
        for (int q = row; q < Board::Rows - 1; ++q)
            m_cells[q] = m_cells[q + 1];
        m_cells[Board::Rows - 1].fill(Blank);
    }

    int containingRow(int row) const
    {
        const auto &chain = m_cells[row];
        for (int q = 0; q < Board::Rows; ++q) {
            if (q == row)
                continue;
            int n = 0;
            for (int c = 0; c < Board::Cols && m_cells[q][c] != Blank; ++c) {
                if (n < Board::Cols && m_cells[q][c] == chain[n])
                    ++n;
            }
            if (n > Board::Cols - 1 || chain[n] == Blank)
                return q;
        }
        return -1;
    }

    void writeBack(Board &board) const
    {
        for (int r = 0; r < Board::Rows; ++r) {
            if (m_cells[r] == m_original[r])
                continue;
            for (int c = 0; c < Board::Cols; ++c) {
                const Code k = m_cells[r][c];
                if (k == m_original[r][c])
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

    std::array<std::array<Code, Board::Cols>, Board::Rows> m_cells;
    std::array<std::array<Code, Board::Cols>, Board::Rows> m_original;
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

    // How many codes both sets hold, and the lowest of them.
    int common(const CodeSet &other, Code &first) const
    {
        const std::uint64_t lo = m_bits[0] & other.m_bits[0];
        const std::uint64_t hi = m_bits[1] & other.m_bits[1];
        first = Code(lo ? std::countr_zero(lo) : 64 + std::countr_zero(hi));
        return std::popcount(lo) + std::popcount(hi);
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
            for (int q = 0; q < Board::Rows && !done; ++q) {
                if (q == p)
                    continue;
                int hits = 0;
                for (int c = 0; c < Board::Cols && b.cell(q, c) != Codes::Blank; ++c) {
                    if (b.cell(q, c) == a) {
                        ++hits;
                        up = c;
                    }
                    if (b.cell(q, c) == z) {
                        ++hits;
                        down = c;
                    }
                }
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
            below.clear();
            above.clear();
            for (int q = 0; q < Board::Rows && !done; ++q) {
                if (q == p)
                    continue;
                for (int c = 0; c < Board::Cols && b.cell(q, c) != Codes::Blank; ++c) {
                    if (b.cell(q, c) == a) {
                        for (int d = c + 1; d < Board::Cols; ++d)
                            below.insert(b.cell(q, d));
                    }
                    if (b.cell(q, c) == z && c >= 1) {
                        for (int d = 0; d < c; ++d)
                            above.insert(b.cell(q, d));
                    }
                }
                if (below.empty() || above.empty())
                    continue;
                Code found = 0;
                if (below.common(above, found) == 1) {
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
