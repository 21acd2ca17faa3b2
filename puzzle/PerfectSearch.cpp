/*
 * Works out the least worst-case number of further matches by a recursion over shapes that
 * remembers each value it finds. everyShape() grows the set of reachable shapes from the empty
 * results, then runs value() on each, so later shapes mostly reuse remembered values.
 */
#include "PerfectSearch.h"

#include "FittingOrders.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int Players = Results::Players;

struct Split
{
    int worse = 0; // the fitting orders after the worse outcome
    Results xOverY;
    Results yOverX;
};

} // namespace

// Doubles a power of two until it covers the orders: 5 orders pass 1, 2 and 4 and stop at 8,
// giving 3; a single order gives 0.
int informationBound(int orders)
{
    int bound = 0;
    while ((1 << bound) < orders)
        ++bound;
    return bound;
}

int PerfectSearch::value(ResultsShape::Code shape)
{
    if (const auto found = m_values.find(shape); found != m_values.end())
        return found->second;
    const Results results = ResultsShape::results(shape);
    const int orders = fittingOrders(results);
    const int bound = informationBound(orders);
    int best = INT_MAX;
    if (orders > 1) {
        std::vector<Split> splits;
        for (int x = 0; x < Players; ++x) {
            for (int y = x + 1; y < Players; ++y) {
                if (results.known(x, y))
                    continue;
                Split s {0, results, results};
                s.xOverY.add(x, y);
                s.yOverX.add(y, x);
                const int withX = fittingOrders(s.xOverY);
                // Each fitting order puts either x or y on top, so the second outcome's count is
                // the remainder and needs no count of its own.
                s.worse = std::max(withX, orders - withX);
                splits.push_back(s);
            }
        }
        std::stable_sort(splits.begin(), splits.end(),
            [](const Split &a, const Split &b) { return a.worse < b.worse; });
        for (const Split &s : splits) {
            // The splits are sorted by their worse count, so once one cannot beat best, no later
            // one can, and the loop ends. With best 5, a split leaving 9 orders needs at least 1 +
            // 4 and stops it.
            if (best == bound || 1 + informationBound(s.worse) >= best)
                break;
            const int first = value(ResultsShape::of(s.xOverY));
            // The first outcome alone already rules the pair out, which saves searching the
            // second.
            if (1 + first >= best)
                continue;
            best = std::min(best, 1 + std::max(first, value(ResultsShape::of(s.yOverX))));
        }
    } else {
        best = 0;
    }
    m_values.emplace(shape, best);
    return best;
}

std::vector<std::pair<ResultsShape::Code, int>> PerfectSearch::everyShape()
{
    // Every shape is reached from no result by some run of results.
    std::vector<ResultsShape::Code> shapes {ResultsShape::of(Results {})};
    std::unordered_map<ResultsShape::Code, bool> seen {{shapes.front(), true}};
    // Walked by index because the loop appends to the vector it walks, which may move its
    // elements.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Results results = ResultsShape::results(shapes[i]);
        for (int x = 0; x < Players; ++x) {
            // y starts at 0, not x + 1, so both outcomes of an open pair are followed.
            for (int y = 0; y < Players; ++y) {
                if (x == y || results.known(x, y))
                    continue;
                Results next = results;
                next.add(x, y);
                const ResultsShape::Code code = ResultsShape::of(next);
                if (seen.emplace(code, true).second)
                    shapes.push_back(code);
            }
        }
    }
    std::sort(shapes.begin(), shapes.end());
    std::vector<std::pair<ResultsShape::Code, int>> values;
    values.reserve(shapes.size());
    for (ResultsShape::Code code : shapes)
        values.emplace_back(code, value(code));
    return values;
}
