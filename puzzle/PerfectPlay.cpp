/*
 * Answers how many more matches best play needs by looking positions up in a precomputed table,
 * not by searching. The constructor looks up the present results and both outcomes of each open
 * pair, so keeps() and keepingMatches() afterwards only read m_with.
 */
#include "PerfectPlay.h"

#include "PerfectTable.h"
#include "ResultsShape.h"

#include <algorithm>
#include <cstdlib>

int PerfectPlay::worstCase(const Results &results)
{
    const ResultsShape::Code code = ResultsShape::of(results);
    const ResultsShape::Code *end = PerfectTable::codes + PerfectTable::Shapes;
    // The binary search relies on ascending codes and stops at the first code not below the wanted
    // one, hence the equality check before its index is used.
    const ResultsShape::Code *found = std::lower_bound(PerfectTable::codes, end, code);
    // Every shape is in the table; one missing is a table made by another search.
    if (found == end || *found != code)
        std::abort();
    return PerfectTable::values[found - PerfectTable::codes];
}

PerfectPlay::PerfectPlay(const Results &results) : m_worstCase(worstCase(results))
{
    for (int x = 0; x < Players; ++x) {
        for (int y = x + 1; y < Players; ++y) {
            // Kept for a known pair: one above the worst case, so keeps() is false for it.
            int with = m_worstCase + 1;
            if (!results.known(x, y)) {
                Results xOverY = results;
                xOverY.add(x, y);
                Results yOverX = results;
                yOverX.add(y, x);
                with = 1 + std::max(worstCase(xOverY), worstCase(yOverX));
            }
            m_with[x][y] = m_with[y][x] = with;
        }
        m_with[x][x] = m_worstCase + 1;
    }
}

std::vector<std::pair<int, int>> PerfectPlay::keepingMatches() const
{
    std::vector<std::pair<int, int>> pairs;
    for (int x = 0; x < Players; ++x) {
        for (int y = x + 1; y < Players; ++y) {
            if (keeps(x, y))
                pairs.emplace_back(x, y);
        }
    }
    return pairs;
}
