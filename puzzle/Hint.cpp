#include "Hint.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Players = Results::Players;

using Above = std::array<unsigned, Players>; // for each player, the players known to beat it

Above aboveOf(const Results &results)
{
    Above above {};
    for (int x = 0; x < Players; ++x) {
        for (int y = 0; y < Players; ++y) {
            if (results.beats(x, y))
                above[y] |= 1u << x;
        }
    }
    return above;
}

// Orders that agree with `above`, counted by the set of players ranked so far:
// a player may come next once everyone above it is ranked.
int countOrders(const Above &above)
{
    std::array<int, 1 << Players> ways {};
    ways[0] = 1;
    for (unsigned ranked = 0; ranked < ways.size(); ++ranked) {
        if (!ways[ranked])
            continue;
        for (int p = 0; p < Players; ++p) {
            const unsigned bit = 1u << p;
            if (!(ranked & bit) && (above[p] & ~ranked) == 0)
                ways[ranked | bit] += ways[ranked];
        }
    }
    return ways.back();
}

} // namespace

int Hint::fittingOrders(const Results &results)
{
    return countOrders(aboveOf(results));
}

Hint::Hint(const Results &results)
{
    const Above above = aboveOf(results);
    m_orders = countOrders(above);
    if (m_orders == 1)
        return;
    int best = m_orders + 1;
    for (int x = 0; x < Players; ++x) {
        for (int y = x + 1; y < Players; ++y) {
            Above xOverY = above;
            xOverY[y] |= 1u << x;
            const int withX = countOrders(xOverY);
            const int worse = std::max(withX, m_orders - withX);
            if (worse < best) {
                best = worse;
                m_first = x;
                m_second = y;
            }
        }
    }
}

int Hint::moreMatches() const
{
    int matches = 0;
    while ((1 << matches) < m_orders)
        ++matches;
    return matches;
}

std::string Hint::text() const
{
    if (complete())
        return CompleteText;
    const int more = moreMatches();
    return std::to_string(m_orders) + " rankings are still possible: any method may need "
        + std::to_string(more) + (more == 1 ? " more match. " : " more matches. ") + "Try "
        + char('A' + m_first) + " against " + char('A' + m_second) + ".";
}
