#pragma once

#include "Players.h"

#include <array>

// What the matches of one attempt have shown, taken together: beats(x, y) when
// x has beaten y, or beaten someone who beat y, and so on. The relation is kept
// transitively closed after every add(), so each question is one lookup.
// Players are indices 0..7.
class Results
{
public:
    static constexpr int Players = PlayerCount;

    void clear() { m_beats = {}; }
    // Winner over loser, with everything that follows from it.
    void add(int winner, int loser);

    bool beats(int x, int y) const { return m_beats[x][y]; }
    bool known(int x, int y) const { return beats(x, y) || beats(y, x); }
    // Whether every pair is known, and so the whole order.
    bool fixOrder() const;
    // The players from strongest to weakest; meaningful when fixOrder().
    std::array<int, Players> order() const;

    bool operator==(const Results &) const = default;

private:
    std::array<std::array<bool, Players>, Players> m_beats {};
};
