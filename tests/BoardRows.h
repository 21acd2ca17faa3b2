#pragma once

// Boards written as row strings, one character per cell, as the puzzle tests
// compare them.

#include "Puzzle.h"

#include <QString>
#include <QStringList>

#include <string>

inline QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// A board written as its rows from row 0, one character per cell, ' ' for the
// Blank; missing rows and cells are the Blank.
inline Board boardOf(const QStringList &rows)
{
    Board b;
    b.clear();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c)
            b.setCell(r, c, std::string(1, rows[r][c].toLatin1()));
    }
    return b;
}

// The inverse: trailing Blanks and trailing empty rows left off.
inline QStringList rowsOf(const Board &b)
{
    QStringList rows;
    for (int r = 0; r < Board::Rows; ++r) {
        QString row;
        for (int c = 0; c < Board::Cols; ++c)
            row += q(b.cell(r, c));
        while (row.endsWith(u' '))
            row.chop(1);
        rows << row;
    }
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// One row of a puzzle's board as it stands, its Blanks kept.
inline QString rowOf(const Puzzle &puzzle, int row)
{
    QString text;
    for (int c = 0; c < Board::Cols; ++c)
        text += q(puzzle.board().cell(row, c));
    return text;
}
