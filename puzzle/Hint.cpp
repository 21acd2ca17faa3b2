/*
 * Picks the next match to suggest from those that keep best play's worst case.
 */
#include "Hint.h"

#include "FittingOrders.h"
#include "PerfectPlay.h"

#include <algorithm>

Hint::Hint(const Results &results) : m_orders(fittingOrders(results))
{
    if (m_orders == 1)
        return;
    const PerfectPlay play(results);
    m_moreMatches = play.worstCase();
    int best = m_orders + 1;
    for (const auto &[x, y] : play.keepingMatches()) {
        Results xOverY = results;
        xOverY.add(x, y);
        const int withX = fittingOrders(xOverY);
        // The orders without x over y have y over x, so one count gives both sides.
        const int worse = std::max(withX, m_orders - withX);
        // Strictly less, so the first of equal pairs stays.
        if (worse < best) {
            best = worse;
            m_first = x;
            m_second = y;
        }
    }
}
