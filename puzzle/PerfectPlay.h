#pragma once

#include "Results.h"

#include <array>
#include <utility>
#include <vector>

// Best play from one set of results: the least number of further matches that
// completes the ranking whatever the hidden order (the worst case), and for
// each pair what playing it next leads to. Looked up in the table of every
// shape of results (PerfectTable), so each position takes microseconds.
class PerfectPlay
{
public:
    static constexpr int Players = Results::Players;

    explicit PerfectPlay(const Results &results);

    // Best play's worst case from the results alone.
    static int worstCase(const Results &results);

    int worstCase() const { return m_worstCase; }
    // Best play's worst case counting a match of x and y first: one more than
    // the worse of its two outcomes needs, or, when their result is known
    // already, one more than now, as the match teaches nothing.
    int worstCaseWith(int x, int y) const { return m_with[x][y]; }
    // Whether playing x and y next keeps the worst case: its result is open and
    // the worse outcome needs no more than worstCase() - 1.
    bool keeps(int x, int y) const { return m_with[x][y] == m_worstCase; }
    // The pairs that keep it, first player before second, in A..H order.
    std::vector<std::pair<int, int>> keepingMatches() const;

private:
    int m_worstCase = 0;
    std::array<std::array<int, Players>, Players> m_with {};
};
