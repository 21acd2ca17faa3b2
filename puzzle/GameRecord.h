#pragma once

#include "PlayedGame.h"
#include "Verdict.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One game of the records: when it ended (UTC, ISO 8601, as
// "2026-05-01T10:20:00.123456Z"; lines of 1.1.0 and before have whole seconds,
// "2026-05-01T10:20:00Z"), the matches the player played, the program's count
// for the same order, how it ended, which attempt on that hidden order it was
// (Start over keeps the order and Solve shows it: a later attempt is practice)
// and how many hints were shown during it, then the game itself: the hidden
// order, strongest first ("CAHBGDFE"), and the matches in order, winner first
// ("CA HB GD"). Written as one tab-separated line, `time matches program
// outcome attempt hints order played`, with the outcome as a word ("minimum",
// "under-goal", "over-goal", "given-up"). Lines of 1.1.0 end after the outcome:
// a first attempt with no hint, and no game. The figures take what comes
// before the order, so that a line is judged from its first bytes; an order
// and matches that do not agree with each other or with the counts are no
// game, and the record keeps them unread. Columns a later version adds after
// these are kept in `extra`, unread. parse() takes only lines a game can have
// written: a finished game's outcome is the verdict its counts give, it took at
// least the seven matches that rank eight players, and no game holds more than
// MostMatches, so that no value in a line costs more than the line itself.
struct GameRecord
{
    // What every header begins with, as 1.1.0 wrote it, and the header written now.
    static constexpr std::string_view Header = "# time\tmatches\tprogram\toutcome";
    static constexpr std::string_view WrittenHeader
        = "# time\tmatches\tprogram\toutcome\tattempt\thints\torder\tplayed";
    // The merge sort ranks eight players in 12 to 17 matches.
    static constexpr int LeastProgramCount = 12;
    static constexpr int MostProgramCount = 17;
    static constexpr int LeastFinishedMatches = 7;
    static constexpr int MostMatches = 9999;

    std::string time;
    int matches = 0;
    int bestCount = 0;
    Outcome outcome = Outcome::GivenUp;
    int attempt = 1; // 1 for the first attempt on the hidden order
    int hints = 0;
    std::optional<PlayedGame> game = {}; // none in lines of 1.1.0
    std::string extra = {}; // "\t" and the columns after the played matches, or empty

    // What the figures take of a record: its counts, how it ended, and
    // whether it was a fair game, a first attempt with no hint.
    struct Counts
    {
        int matches = 0;
        int bestCount = 0;
        Outcome outcome = Outcome::GivenUp;
        int attempt = 1;
        int hints = 0;

        bool fair() const { return attempt == 1 && hints == 0; }
        bool operator==(const Counts &) const = default;
    };

    bool finished() const { return outcome != Outcome::GivenUp; }
    bool fair() const { return counts().fair(); }
    Counts counts() const { return {matches, bestCount, outcome, attempt, hints}; }
    // The line without its newline.
    std::string line() const;
    static std::optional<GameRecord> parse(std::string_view line);
    // The same judgement of a line as parse(), its time and game left unkept:
    // what reading a long file needs, with nothing copied. `end`, when given,
    // is where the counts end: at the tab before the order, or at the end of
    // `line`.
    static std::optional<Counts> parseCounts(std::string_view line, std::size_t *end = nullptr);
    // Whether `time` reads as a UTC time, "YYYY-MM-DDTHH:MM:SS" with up to
    // nine digits of a fraction of a second after a '.', then "Z".
    static bool validTime(std::string_view time);
    // A valid time as microseconds since 1970 (a fraction beyond them cut
    // off), so that times written to the second and finer compare.
    static std::optional<std::int64_t> timeValue(std::string_view time);
    // The time `micros` after 1970 as records write it, to the microsecond.
    static std::string timeText(std::int64_t micros);
    // The columns of a game: its order, strongest first, and its matches.
    static std::string orderText(const PlayedGame &game);
    static std::string playedText(const PlayedGame &game);

    bool operator==(const GameRecord &) const = default;
};
