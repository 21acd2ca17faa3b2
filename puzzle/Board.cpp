/*
 * Shifts cells and rows of the board in place and looks for a row that already contains another
 * row's chain.
 */
#include "Board.h"

#include <utility>

void Board::clear()
{
    for (auto &c : m_cells)
        c = Blank;
}

void Board::InsertCell(int row, int col, std::string s)
{
    // Runs from the right so that no cell is overwritten before it has moved; the row's last
    // string drops out.
    for (int c = Cols - 1; c > col; --c)
        m_cells[index(row, c)] = std::move(m_cells[index(row, c - 1)]);
    m_cells[index(row, col)] = std::move(s);
}

void Board::DeleteRankRow(int row)
{
    for (int q = row; q < Rows - 1; ++q) {
        for (int c = 0; c < Cols; ++c)
            m_cells[index(q, c)] = std::move(m_cells[index(q + 1, c)]);
    }
    for (int c = 0; c < Cols; ++c)
        m_cells[index(Rows - 1, c)] = Blank;
}

// First other row holding row `row`'s chain as an ordered subsequence, or -1.
int Board::ContainingRow(int row) const
{
    for (int q = 0; q < Rows; ++q) {
        if (q == row)
            continue;
        int n = 0;
        for (int c = 0; c < Cols && cell(q, c) != Blank; ++c) {
            if (n < Cols && cell(q, c) == cell(row, n))
                ++n;
        }
        // n is how much of the chain was met in order. The length test comes first, so a full
        // chain never reads past column 7.
        if (n > Cols - 1 || cell(row, n) == Blank)
            return q;
    }
    return -1;
}
