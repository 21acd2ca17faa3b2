#include "Results.h"

void Results::add(int winner, int loser)
{
    // Whoever beats the winner (or is the winner) now beats the loser and
    // everyone the loser beats.
    for (int a = 0; a < Players; ++a) {
        if (a != winner && !m_beats[a][winner])
            continue;
        for (int z = 0; z < Players; ++z) {
            if (z == loser || m_beats[loser][z])
                m_beats[a][z] = true;
        }
    }
}

bool Results::fixOrder() const
{
    for (int x = 0; x < Players; ++x) {
        for (int y = x + 1; y < Players; ++y) {
            if (!known(x, y))
                return false;
        }
    }
    return true;
}

std::array<int, Results::Players> Results::order() const
{
    // In a fixed order the player of rank k beats exactly 7 - k others.
    std::array<int, Players> order {};
    for (int x = 0; x < Players; ++x) {
        int wins = 0;
        for (int y = 0; y < Players; ++y)
            wins += m_beats[x][y];
        order[Players - 1 - wins] = x;
    }
    return order;
}
