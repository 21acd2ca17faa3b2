#pragma once

#include "Verdict.h"

#include <array>
#include <vector>

// One match of a game: its winner and loser, players 0..7.
struct PlayedMatch
{
    int winner = -1;
    int loser = -1;

    bool operator==(const PlayedMatch &) const = default;
};

// A game that ended, as played: the hidden order (strength[i] of player i, the
// larger winning), the player's matches in order and how the game ended.
struct PlayedGame
{
    std::array<int, 8> strength {};
    std::vector<PlayedMatch> matches;
    Outcome outcome = Outcome::GivenUp;

    bool operator==(const PlayedGame &) const = default;
};
