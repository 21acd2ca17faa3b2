#pragma once

#include "Results.h"
#include "ResultsShape.h"

#include <unordered_map>
#include <utility>
#include <vector>

// The search for best play: the least number of further matches that completes
// the ranking whatever the hidden order, worked out over shapes of results
// (see ResultsShape) and remembered by shape. A shape's value is 0 once the
// order is fixed, else the least, over the pairs whose result is open, of one
// plus the larger value of its two outcomes. No value is below the information
// bound, ceil(log2 of the fitting orders), as each match at most halves them:
// pairs are tried from the most even split on, and the search stops once the
// bound is met or no pair left can beat the best found.
class PerfectSearch
{
public:
    int worstCase(const Results &results) { return value(ResultsShape::of(results)); }
    int value(ResultsShape::Code shape);

    // Every shape that results can have, with its value, by code.
    std::vector<std::pair<ResultsShape::Code, int>> everyShape();

private:
    std::unordered_map<ResultsShape::Code, int> m_values;
};

// ceil(log2(n)) for n >= 1.
int informationBound(int orders);
