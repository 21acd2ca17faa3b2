#pragma once

#include "Results.h"

// A player as the opponent of a pick that waits for its match: Open while the
// attempt's results leave their match open, Known once its result follows
// from them (directly or through other players), Picked when it is the picked
// player itself. With no pick (-1) every player is Open.
enum class Opponent { Open, Known, Picked };

inline Opponent opponentOf(const Results &results, int picked, int player)
{
    if (picked < 0)
        return Opponent::Open;
    if (player == picked)
        return Opponent::Picked;
    return results.known(picked, player) ? Opponent::Known : Opponent::Open;
}
