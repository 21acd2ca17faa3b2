#pragma once

#include "Results.h"

#include <string>

// What the player still does not know, from the results of the attempt: how
// many of the 8! orders of the players agree with every result, a lower bound
// on the further matches any method needs in the worst case (each match at most
// halves the orders that fit), and the match that splits the fitting orders most
// evenly. The bound is for the worst case only: a lucky game may need fewer.
class Hint
{
public:
    static inline const std::string CompleteText = "The ranking is complete.";

    explicit Hint(const Results &results);
    // The hint once a ranking is finished: complete().
    static Hint finished() { return Hint(); }

    // The orders of all eight players that agree with every result.
    static int fittingOrders(const Results &results);

    int orders() const { return m_orders; }
    // ceil(log2(orders())): 0 once the results fix the order.
    int moreMatches() const;
    bool complete() const { return m_orders == 1; }
    // The pair whose result leaves the fewest fitting orders in the worse case;
    // of equal pairs the first in A..H order. Both -1 when the order is fixed.
    int first() const { return m_first; }
    int second() const { return m_second; }

    // "315 rankings are still possible: any method may need 9 more matches. Try
    // C against F.", or "The ranking is complete."
    std::string text() const;

private:
    Hint() : m_orders(1) { }

    int m_orders = 0;
    int m_first = -1;
    int m_second = -1;
};
