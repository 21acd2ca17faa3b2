#pragma once

#include "Players.h"

#include <array>
#include <string>

// The known-ranks board: 8 rows of 8 cells, each cell a string.
// In play a cell holds one player letter "A".."H" or the Blank " "; before the
// first start over every cell is the empty string. A row is either empty (cell 0
// is the Blank) or a chain of distinct letters, strongest first, padded with
// Blanks. Chains fill the first rows and empty rows follow them.
class Board
{
public:
    static constexpr int Rows = PlayerCount;
    static constexpr int Cols = PlayerCount;
    static inline const std::string Blank = " ";

    const std::string &cell(int row, int col) const { return m_cells[index(row, col)]; }
    void setCell(int row, int col, const std::string &s) { m_cells[index(row, col)] = s; }
    void setCell(int row, int col, std::string &&s) { m_cells[index(row, col)] = std::move(s); }

    bool isEmptyRow(int row) const { return cell(row, 0) == Blank; }
    // The board is complete when row 0 holds all eight players.
    bool isComplete() const { return cell(0, Cols - 1) != Blank; }

    void clear();
    // Takes s by value: a cell of the same row passed as s is copied before the row shifts.
    void InsertCell(int row, int col, std::string s);
    void DeleteRankRow(int row);
    int ContainingRow(int row) const;

    bool operator==(const Board &) const = default;

private:
    static constexpr int index(int row, int col) { return row * Cols + col; }

    std::array<std::string, Rows * Cols> m_cells;
};
