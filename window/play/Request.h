#pragma once

// What the player asks of the game: a pick of row 1 or 2 at a column, taking
// the picks back, a button, a key's window or a close. The form runs it at once when the game is
// idle; while a match is played it waits as one of these, not as the input
// that asked for it.
struct Request
{
    enum class Kind {
        Pick,
        ClearPicks,
        Solve,
        StartOver,
        NewPlayers,
        Hint,
        KnownResults,
        Statistics,
        Review,
        Close
    };

    Kind kind = Kind::Pick;
    int row = 0; // a pick's player row, 1 or 2
    int col = 0; // a pick's column

    bool operator==(const Request &) const = default;
};
