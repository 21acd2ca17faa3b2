#pragma once

#include "Results.h"

#include <array>
#include <string>
#include <vector>

// What the results of an attempt show, laid out as a diagram: the players as
// nodes in levels, the stronger above, and a line for each result that does not
// follow from the others. A player's level is the length of the longest chain
// of known winners above it; players with no result sit apart in a last row.
// Nodes lie on a grid of width() columns and rows() rows: each row is centred,
// so a node's column may fall halfway between two.
class ResultsDiagram
{
public:
    static constexpr int Players = Results::Players;

    // How far a line's curve passes beside a node it does not join, in columns.
    static constexpr double Clearance = 0.45;

    // A line is drawn as a quadratic curve: `bend` moves its middle control
    // point sideways, in columns, off the straight course that would run
    // through a node between its ends. 0 for a straight line.
    struct Line
    {
        int stronger;
        int weaker;
        double bend = 0;
    };

    explicit ResultsDiagram(const Results &results);

    // The levels from the strongest down, each its players left to right.
    const std::vector<std::vector<int>> &levels() const { return m_levels; }
    // The players with no result, A to H.
    const std::vector<int> &apart() const { return m_apart; }
    // The results not implied by the others, stronger first, in A..H order.
    const std::vector<Line> &lines() const { return m_lines; }
    // Whether the results fix the order: then the levels are one column.
    bool complete() const { return m_complete; }

    // The grid the nodes lie on: the levels, then the row apart if any.
    int rows() const;
    int width() const;
    // A player's row, and its column from the left edge of the grid.
    int row(int player) const { return m_row[player]; }
    double column(int player) const { return m_column[player]; }
    // Straight lines that cross, or that pass through a node on their way.
    int crossings() const;
    // Where a line's curve is at a row between its ends, as a column.
    double columnAt(const Line &line, double row) const;

    // Whom a player beats and who beats it, as the results say taken
    // together, A to H.
    std::vector<int> beatenBy(int player) const;
    std::vector<int> beats(int player) const;

private:
    void placeRows();
    void orderByBarycentre();
    double barycentre(int player, bool above) const;
    void bendLines();

    Results m_results;
    std::vector<std::vector<int>> m_levels;
    std::vector<int> m_apart;
    std::vector<Line> m_lines;
    std::array<int, Players> m_row {};
    std::array<double, Players> m_column {};
    bool m_complete = false;
};
