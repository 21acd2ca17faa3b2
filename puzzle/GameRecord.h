#pragma once

#include "Verdict.h"

#include <optional>
#include <string>
#include <string_view>

// One game of the records: when it ended (UTC, ISO 8601 to the second, as
// "2026-05-01T10:20:00Z"), the matches the player played, the program's count
// for the same order and how it ended. Written as one tab-separated line,
// `time matches program outcome`, with the outcome as a word ("minimum",
// "under-goal", "over-goal", "given-up"). parse() takes only lines a game can
// have written: a finished game's outcome is the verdict its counts give.
struct GameRecord
{
    static constexpr std::string_view Header = "# time\tmatches\tprogram\toutcome";
    // The merge sort ranks eight players in 12 to 17 matches.
    static constexpr int LeastProgramCount = 12;
    static constexpr int MostProgramCount = 17;

    std::string time;
    int matches = 0;
    int bestCount = 0;
    Outcome outcome = Outcome::GivenUp;

    bool finished() const { return outcome != Outcome::GivenUp; }
    // The line without its newline.
    std::string line() const;
    static std::optional<GameRecord> parse(std::string_view line);
    // Whether `time` reads as a UTC time to the second, "YYYY-MM-DDTHH:MM:SSZ".
    static bool validTime(std::string_view time);

    bool operator==(const GameRecord &) const = default;
};
