#pragma once

#include "Results.h"

#include <cstdint>

// What a set of results says once the players' names are set aside: two sets
// have the same shape when renaming the players turns one into the other. The
// shape is a 28-bit code. The players are renamed 0..7 in an order that lists
// every winner before the players it beats, and bit pairBit(i, j) of the code
// is set when i beats j (i < j). Of the renamings, the one taken is the one with
// the least code among those a refinement leaves open: players are told apart
// by how many players they have above and below, then by the kinds of those
// players, and any that remain alike are tried in turn.
namespace ResultsShape {

using Code = std::uint32_t;

constexpr int pairBit(int i, int j)
{
    return i * (2 * Results::Players - i - 1) / 2 + (j - i - 1);
}

Code of(const Results &results);
// Results of the shape `code`, the players named as in the code.
Results results(Code code);

} // namespace ResultsShape
