#include "FittingOrders.h"

#include <array>

int fittingOrders(const Results &results)
{
    constexpr int Players = Results::Players;
    // For each player, the players known to beat it.
    std::array<unsigned, Players> above {};
    for (int x = 0; x < Players; ++x) {
        for (int y = 0; y < Players; ++y) {
            if (results.beats(x, y))
                above[y] |= 1u << x;
        }
    }
    // Orders counted by the set of players ranked so far: a player may come
    // next once everyone above it is ranked.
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
