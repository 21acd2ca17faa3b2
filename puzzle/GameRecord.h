#pragma once

#include "Verdict.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One game of the records: when it ended (UTC, ISO 8601, as
// "2026-05-01T10:20:00.123456Z"; lines of 1.1.0 and before have whole seconds,
// "2026-05-01T10:20:00Z"), the matches the player played, the program's count
// for the same order and how it ended. Written as one tab-separated line,
// `time matches program outcome`, with the outcome as a word ("minimum",
// "under-goal", "over-goal", "given-up"); columns a later version adds after
// these are kept in `extra`, unread. parse() takes only lines a game can have
// written: a finished game's outcome is the verdict its counts give, it took at
// least the seven matches that rank eight players, and no game holds more than
// MostMatches, so that no value in a line costs more than the line itself.
struct GameRecord
{
    static constexpr std::string_view Header = "# time\tmatches\tprogram\toutcome";
    // The merge sort ranks eight players in 12 to 17 matches.
    static constexpr int LeastProgramCount = 12;
    static constexpr int MostProgramCount = 17;
    static constexpr int LeastFinishedMatches = 7;
    static constexpr int MostMatches = 9999;

    std::string time;
    int matches = 0;
    int bestCount = 0;
    Outcome outcome = Outcome::GivenUp;
    std::string extra = {}; // "\t" and the columns after the outcome, or empty

    // What the figures take of a record: its counts and how it ended.
    struct Counts
    {
        int matches = 0;
        int bestCount = 0;
        Outcome outcome = Outcome::GivenUp;
    };

    bool finished() const { return outcome != Outcome::GivenUp; }
    Counts counts() const { return {matches, bestCount, outcome}; }
    // The line without its newline.
    std::string line() const;
    static std::optional<GameRecord> parse(std::string_view line);
    // The same judgement of a line as parse(), its time left unkept: what
    // reading a long file needs, with nothing copied. `end`, when given, is
    // where the outcome ends: at the tab before a later version's columns, or
    // at the end of `line`.
    static std::optional<Counts> parseCounts(std::string_view line, std::size_t *end = nullptr);
    // Whether `time` reads as a UTC time, "YYYY-MM-DDTHH:MM:SS" with up to
    // nine digits of a fraction of a second after a '.', then "Z".
    static bool validTime(std::string_view time);
    // A valid time as microseconds since 1970 (a fraction beyond them cut
    // off), so that times written to the second and finer compare.
    static std::optional<std::int64_t> timeValue(std::string_view time);
    // The time `micros` after 1970 as records write it, to the microsecond.
    static std::string timeText(std::int64_t micros);

    bool operator==(const GameRecord &) const = default;
};
