#include "RankInference.h"

#include "Board.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// A small sorted set of cell strings. The views point into the board, which
// stays untouched while a set is in use.
class CellSet
{
public:
    bool empty() const { return m_size == 0; }
    void clear() { m_size = 0; }

    void insert(std::string_view s)
    {
        auto *end = m_items.begin() + m_size;
        auto *at = std::lower_bound(m_items.begin(), end, s);
        if (at != end && *at == s)
            return;
        std::move_backward(at, end, end + 1);
        *at = s;
        ++m_size;
    }

    bool contains(std::string_view s) const
    {
        auto *end = m_items.begin() + m_size;
        return std::binary_search(m_items.begin(), end, s);
    }

    const std::string_view *begin() const { return m_items.begin(); }
    const std::string_view *end() const { return m_items.begin() + m_size; }

private:
    // No more distinct values than the board has cells.
    std::array<std::string_view, Board::Rows * Board::Cols> m_items;
    int m_size = 0;
};

} // namespace

RankInference::RankInference(Board &board, const std::string &W, const std::string &L)
    : m_board(board)
    , m_w(W)
    , m_l(L)
{
}

void RankInference::ShowRanks(Board &board, const std::string &W, const std::string &L)
{
    RankInference inference(board, W, L);
    if (!inference.recordResult())
        return;
    inference.sameNeighbours();
    inference.fillGaps();
    inference.singlePlayers();
    inference.dropContained();
}

// Extends the first chain that can take W over L at one of its ends, or starts a
// new chain. Returns false when the new pair was already known: the call ends.
bool RankInference::recordResult()
{
    Board &b = m_board;
    for (int p = 0; p < Board::Rows; ++p) {
        if (b.isEmptyRow(p)) {
            b.setCell(p, 0, m_w);
            b.setCell(p, 1, m_l);
            if (b.ContainingRow(p) >= 0) {
                b.DeleteRankRow(p);
                return false;
            }
            return true;
        }
        for (int i = 0; i < Board::Cols - 1; ++i) {
            if (b.cell(p, i) == m_w && b.cell(p, i + 1) == Board::Blank) {
                b.setCell(p, i + 1, m_l);
                return true;
            }
            if (b.cell(p, i) == m_l && i == 0) {
                b.InsertCell(p, 0, m_w);
                return true;
            }
        }
    }
    // No row could take it: the result is dropped, the rules still run.
    return true;
}

// W and L between the same two neighbours in two chains: put W before L in both.
// One pair of insertions at most, or the recorded row would hold a player twice.
void RankInference::sameNeighbours()
{
    Board &b = m_board;
    bool recorded = false;
    std::string prev = Board::Blank;
    std::string next = Board::Blank;
    int R = 0;
    int P = 0;
    bool recordedW = false;
    for (int p = 0; p < Board::Rows; ++p) {
        for (int i = 1; i < Board::Cols - 1; ++i) {
            const bool isW = b.cell(p, i) == m_w;
            if (!isW && b.cell(p, i) != m_l)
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
                    b.InsertCell(p, i + 1, m_l);
                    b.InsertCell(R, P, m_w);
                } else {
                    b.InsertCell(p, i, m_w);
                    b.InsertCell(R, P + 1, m_l);
                }
                return;
            }
        }
    }
}

// Adjacent a, b in one chain with players between them in another: copy those in.
void RankInference::fillGaps()
{
    Board &b = m_board;
    int up = -1;
    int down = -1;
    for (int p = 0; p < Board::Rows; ++p) {
        if (b.isEmptyRow(p))
            continue;
        bool done = false;
        for (int i = 0; i < Board::Cols - 1 && !done; ++i) {
            const std::string a = b.cell(p, i);
            const std::string z = b.cell(p, i + 1);
            for (int q = 0; q < Board::Rows && !done; ++q) {
                if (q == p)
                    continue;
                int hits = 0;
                for (int c = 0; c < Board::Cols && b.cell(q, c) != Board::Blank; ++c) {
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
                        b.InsertCell(p, i + 1, b.cell(q, c));
                    done = true;
                }
            }
        }
    }
}

// Exactly one player known to lie below a and above b: insert it between them.
void RankInference::singlePlayers()
{
    Board &b = m_board;
    CellSet below;
    CellSet above;
    for (int p = 0; p < Board::Rows; ++p) {
        if (b.isEmptyRow(p))
            continue;
        bool done = false;
        for (int i = 0; i < Board::Cols - 1 && !done; ++i) {
            const std::string &a = b.cell(p, i);
            const std::string &z = b.cell(p, i + 1);
            below.clear();
            above.clear();
            for (int q = 0; q < Board::Rows && !done; ++q) {
                if (q == p)
                    continue;
                for (int c = 0; c < Board::Cols && b.cell(q, c) != Board::Blank; ++c) {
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
                int count = 0;
                std::string_view found;
                for (auto s : below) {
                    if (above.contains(s)) {
                        found = s;
                        if (++count == 2)
                            break;
                    }
                }
                if (count == 1) {
                    const std::string e(found);
                    b.InsertCell(p, i + 1, e);
                    done = true;
                }
            }
        }
    }
}

// Drops every chain that another chain contains, looking again at the row that
// moves up after each deletion.
void RankInference::dropContained()
{
    Board &b = m_board;
    for (int p = 0; p < Board::Rows;) {
        if (!b.isEmptyRow(p) && b.ContainingRow(p) >= 0)
            b.DeleteRankRow(p);
        else
            ++p;
    }
}
