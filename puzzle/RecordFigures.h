#pragma once

#include "GameRecord.h"

#include <array>
#include <map>
#include <vector>

// What the records add up to, kept as they run: add() takes one more game.
// finished and givenUp count every game; practice counts the finished games
// that were not fair (a later attempt on the same order, or a hint shown).
// The other figures are over the fair finished games, counted(): best is
// their fewest matches (0 while there are none), atOrUnder counts those that
// took no more matches than the program, playerGames() maps a number of
// matches to how many games took it, and programGames() the program's counts
// for the orders of the same games. Those counts are kept by number, a slot for each number
// a record can hold, so that adding a game costs the same however many came
// before it, and the figures never take more room than that.
struct RecordFigures
{
    int finished = 0;
    int givenUp = 0;
    int best = 0;
    long long totalMatches = 0;
    int atOrUnder = 0;
    int practice = 0;

    static RecordFigures of(const std::vector<GameRecord> &records);
    void add(const GameRecord &record) { add(record.counts()); }
    void add(const GameRecord::Counts &record);

    int counted() const { return finished - practice; }
    // Whether `record`, once added, is the one fair game with the fewest matches.
    bool newBest(const GameRecord::Counts &record) const;
    std::map<int, int> playerGames() const;
    std::map<int, int> programGames() const;
    // The mean matches of a finished game in tenths, rounded half up: 162
    // for 16.2; the window writes it in the user's language.
    long long averageTenths() const;

private:
    std::vector<int> m_player; // by matches, as long as the longest game needs
    std::array<int, GameRecord::MostProgramCount + 1> m_program {};
};
