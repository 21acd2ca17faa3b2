#pragma once

#include "GameRecord.h"

#include <map>
#include <string>
#include <vector>

// What the records add up to. Every figure but givenUp is over the finished
// games: best is their fewest matches (0 while there are none), atOrUnder
// counts those that took no more matches than the program, playerGames maps a
// number of matches to how many games took it, and programGames the program's
// counts for the orders of the same games.
struct RecordFigures
{
    int finished = 0;
    int givenUp = 0;
    int best = 0;
    long long totalMatches = 0;
    int atOrUnder = 0;
    std::map<int, int> playerGames;
    std::map<int, int> programGames;

    static RecordFigures of(const std::vector<GameRecord> &records);
    void add(const GameRecord &record);

    // The mean matches of a finished game in tenths, rounded half up: 162.
    long long averageTenths() const;
    // The same to one decimal: "16.2".
    std::string average() const;
    // The figures as `quillory --statistics` prints them, a line each.
    std::string text() const;
    // What the status bar says once `last`, the latest finished game, is in
    // the figures: "Game 12: 15 matches, the program needed 16. Best 13, average 16.2."
    std::string gameLine(const GameRecord &last) const;
};
