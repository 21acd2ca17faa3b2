#pragma once

#include "Results.h"

// What the player still does not know, from the results of the attempt: how
// many of the 8! orders of the players agree with every result, how many more
// matches best play needs at most (see PerfectPlay), and a match that keeps
// that: of the pairs that do, the one that splits the fitting orders most
// evenly, of equal ones the first in A..H order. The window writes the words.
class Hint
{
public:
    explicit Hint(const Results &results);
    // The hint once a ranking is finished: complete().
    static Hint finished() { return Hint(); }

    // The orders of all eight players that agree with every result.
    int orders() const { return m_orders; }
    // Best play's worst case: 0 once the results fix the order.
    int moreMatches() const { return m_moreMatches; }
    bool complete() const { return m_orders == 1; }
    // The pair to try, first < second; both -1 when the order is fixed.
    int first() const { return m_first; }
    int second() const { return m_second; }

private:
    Hint() : m_orders(1) { }

    int m_orders = 0;
    int m_moreMatches = 0;
    int m_first = -1;
    int m_second = -1;
};
