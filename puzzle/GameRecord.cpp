/*
 * Writes game records as tab-separated lines and reads them back, checking each value on the way.
 * parse() lets parseCounts() judge the time and the counts first, then hands the columns after
 * them to gameOf(); columns that make no game stay in `extra`, and line() writes them out again as
 * they were. The time functions convert between the text form and microseconds since 1970, using a
 * pair of calendar calculations that undo each other.
 */
#include "GameRecord.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Indexed by the value of Outcome: line() casts the outcome to an index and parseCounts() casts
// the index back, so the order here must follow the enumerators.
constexpr std::array<std::string_view, 4> OutcomeWords
    = {"minimum", "under-goal", "over-goal", "given-up"};

constexpr std::int64_t MicrosPerDay = 86400LL * 1000000;

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Two digits as a number, or -1 when they are not digits.
inline int twoDigits(const char *at)
{
    // The -1 falls below every lower limit in validTime(), so its range checks also reject fields
    // that are not digits.
    return isDigit(at[0]) && isDigit(at[1]) ? (at[0] - '0') * 10 + (at[1] - '0') : -1;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    // Years are counted from March, which puts the leap day at the end of a year; January and
    // February belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 is the number of days before the month: 31 for
    // April, 306 for January.
    const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 the era is 4 and the day of the era 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

} // namespace

std::string GameRecord::line() const
{
    std::string text = time;
    text.append("\t").append(std::to_string(matches));
    text.append("\t").append(std::to_string(bestCount));
    text.append("\t").append(OutcomeWords[static_cast<int>(outcome)]);
    text.append("\t").append(std::to_string(attempt));
    text.append("\t").append(std::to_string(hints));
    if (game)
        text.append("\t").append(orderText(*game)).append("\t").append(playedText(*game));
    // `extra` brings its own leading tab, so none is added.
    return text.append(extra);
}

std::string GameRecord::orderText(const PlayedGame &game)
{
    std::string order(game.strength.size(), ' ');
    for (std::size_t player = 0; player < game.strength.size(); ++player) {
        // Strength 7 is the strongest of eight and gets place 0, strength 0 gets place 7.
        const int rank = int(game.strength.size()) - 1 - game.strength[player];
        if (rank >= 0 && rank < int(order.size()))
            order[std::size_t(rank)] = char('A' + player);
    }
    return order;
}

std::string GameRecord::playedText(const PlayedGame &game)
{
    std::string text;
    for (const PlayedMatch &match : game.matches) {
        if (!text.empty())
            text += ' ';
        text += char('A' + match.winner);
        text += char('A' + match.loser);
    }
    return text;
}

bool GameRecord::validTime(std::string_view time)
{
    // "dddd-dd-ddTdd:dd:dd", each two-digit field within its range.
    constexpr std::size_t Seconds = 19;
    // The length is checked first, because the fixed positions below are read without further
    // checks.
    if (time.size() < Seconds + 1 || time.back() != 'Z')
        return false;
    const char *t = time.data();
    if (!isDigit(t[0]) || !isDigit(t[1]) || !isDigit(t[2]) || !isDigit(t[3]) || t[4] != '-'
        || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return false;
    const int month = twoDigits(t + 5);
    const int day = twoDigits(t + 8);
    const int hour = twoDigits(t + 11);
    const int minute = twoDigits(t + 14);
    const int second = twoDigits(t + 17);
    // Second 60 is accepted for leap seconds.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0
        || minute > 59 || second < 0 || second > 60)
        return false;
    // Up to nine places of a fraction after a point.
    const std::size_t places = time.size() - Seconds - 1;
    if (places == 0)
        return true;
    // `places` counts the point too: ".5" gives 2 and nine digits give 10, while a point alone
    // gives 1 and is refused.
    if (places < 2 || places > 10 || t[Seconds] != '.')
        return false;
    for (std::size_t i = Seconds + 1; i + 1 < time.size(); ++i) {
        if (!isDigit(t[i]))
            return false;
    }
    return true;
}

std::optional<std::int64_t> GameRecord::timeValue(std::string_view time)
{
    if (!validTime(time))
        return std::nullopt;
    const auto digits = [time](std::size_t at, std::size_t count) {
        std::int64_t value = 0;
        for (std::size_t i = at; i < at + count; ++i)
            value = value * 10 + (time[i] - '0');
        return value;
    };
    const std::int64_t days = daysFromCivil(digits(0, 4), int(digits(5, 2)), int(digits(8, 2)));
    const std::int64_t seconds = digits(11, 2) * 3600 + digits(14, 2) * 60 + digits(17, 2);
    std::int64_t micros = 0;
    int places = 0;
    // Position 20 is the first digit after the point; the loop stops before the "Z" and after six
    // digits.
    for (std::size_t i = 20; i + 1 < time.size() && places < 6; ++i, ++places)
        micros = micros * 10 + (time[i] - '0');
    // Scales a short fraction to microseconds: ".5" is read as 5 and becomes 500000.
    for (; places < 6; ++places)
        micros *= 10;
    return (days * 86400 + seconds) * 1000000 + micros;
}

std::string GameRecord::timeText(std::int64_t micros)
{
    std::int64_t days = micros / MicrosPerDay;
    std::int64_t inDay = micros % MicrosPerDay;
    // The remainder of a negative time is negative, so a day is borrowed: -1 becomes day -1 with
    // 86399999999 microseconds, the last one of 1969-12-31.
    if (inDay < 0) {
        inDay += MicrosPerDay;
        --days;
    }
    // The date of a day count, the inverse of daysFromCivil.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365, so that the last day of a leap year does not
    // count as a new year.
    const std::int64_t yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month 0 is March again, so 10 and 11 are January and February, which get their calendar year
    // back below.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2);
    const long long seconds = inDay / 1000000;
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02lld:%02lld:%02lld.%06lldZ", year, month,
        day, seconds / 3600, seconds / 60 % 60, seconds % 60,
        static_cast<long long>(inDay % 1000000));
    return text;
}

namespace {

// Reads a count at `at` up to the tab after it (or the line's end, when
// `last`): digits only, at most four. `at` is left after the tab.
int countAt(std::string_view line, std::size_t &at, bool last = false)
{
    int value = 0;
    const std::size_t start = at;
    for (; at < line.size() && isDigit(line[at]); ++at) {
        // A fifth digit fails the count, so the value stays at 9999 or less and cannot overflow.
        if (at - start == 4)
            return -1;
        value = value * 10 + (line[at] - '0');
    }
    if (at == start)
        return -1;
    if (last && at == line.size())
        return value;
    if (at == line.size() || line[at] != '\t')
        return -1;
    ++at;
    return value;
}

// The game of an order and a list of matches, when they are one: eight
// different letters, then matches of two different letters each, the
// stronger first, `matches` of them.
std::optional<PlayedGame> gameOf(std::string_view order, std::string_view played, int matches)
{
    PlayedGame game;
    if (order.size() != game.strength.size())
        return std::nullopt;
    std::array<bool, 8> seen {};
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const int player = order[rank] - 'A';
        // Eight letters in range with no repeat name every player once, so each strength is set.
        if (player < 0 || player >= 8 || seen[std::size_t(player)])
            return std::nullopt;
        seen[std::size_t(player)] = true;
        game.strength[std::size_t(player)] = int(order.size() - 1 - rank);
    }
    // A match takes two letters and a space, except that the last has no space: "CA HB GD" is 3 *
    // 3 - 1 = 8 characters. The caller passes at least 1 match, so this does not wrap.
    if (played.size() != std::size_t(matches) * 3 - 1)
        return std::nullopt;
    for (std::size_t at = 0; at < played.size(); at += 3) {
        const int winner = played[at] - 'A';
        const int loser = played[at + 1] - 'A';
        // Requiring a strictly greater strength also refuses a player matched with itself.
        if ((at + 2 < played.size() && played[at + 2] != ' ') || winner < 0 || winner >= 8
            || loser < 0 || loser >= 8
            || game.strength[std::size_t(winner)] <= game.strength[std::size_t(loser)])
            return std::nullopt;
        game.matches.push_back({winner, loser});
    }
    return game;
}

} // namespace

std::optional<GameRecord::Counts> GameRecord::parseCounts(std::string_view line, std::size_t *end)
{
    // One pass: the time, two counts, the outcome, then a later version's columns.
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || !validTime(line.substr(0, tab)))
        return std::nullopt;
    std::size_t at = tab + 1;
    const int matches = countAt(line, at);
    const int bestCount = matches < 0 ? -1 : countAt(line, at);
    if (matches < 1 || matches > MostMatches || bestCount < LeastProgramCount
        || bestCount > MostProgramCount)
        return std::nullopt;
    // With no further tab, find() gives npos and the minimum turns it into the line's end.
    const std::size_t wordEnd = std::min(line.find('\t', at), line.size());
    const std::string_view word = line.substr(at, wordEnd - at);
    int outcome = 0;
    while (outcome < int(OutcomeWords.size()) && OutcomeWords[outcome] != word)
        ++outcome;
    if (outcome == int(OutcomeWords.size()))
        return std::nullopt;
    Counts counts {matches, bestCount, static_cast<Outcome>(outcome)};
    // A game given up has no verdict to compare and may have fewer than seven matches.
    if (counts.outcome != Outcome::GivenUp
        && (counts.outcome != verdictFor(matches, bestCount) || matches < LeastFinishedMatches))
        return std::nullopt;
    // A line of 1.1.0 ends here; any later one goes on with the attempt and the hints.
    std::size_t countsEnd = wordEnd;
    if (wordEnd < line.size()) {
        at = wordEnd + 1;
        counts.attempt = countAt(line, at);
        counts.hints = counts.attempt < 1 ? -1 : countAt(line, at, true);
        if (counts.attempt < 1 || counts.hints < 0)
            return std::nullopt;
        // countAt() has stepped past the tab; going back one lets parse() find the columns after
        // it with their leading tab.
        countsEnd = at == line.size() ? at : at - 1;
    }
    if (end)
        *end = countsEnd;
    return counts;
}

std::optional<GameRecord> GameRecord::parse(std::string_view line)
{
    std::size_t end = 0;
    const auto counts = parseCounts(line, &end);
    if (!counts)
        return std::nullopt;
    GameRecord record {std::string(line.substr(0, line.find('\t'))), counts->matches,
        counts->bestCount, counts->outcome, counts->attempt, counts->hints};
    std::string_view rest = line.substr(end);
    // "\torder\tplayed", then a later version's columns.
    if (rest.size() > 1) {
        // The search starts at 1 to pass over the tab that opens `rest`.
        const std::size_t orderEnd = std::min(rest.find('\t', 1), rest.size());
        const std::size_t playedEnd = orderEnd == rest.size()
            ? rest.size()
            : std::min(rest.find('\t', orderEnd + 1), rest.size());
        if (orderEnd < rest.size()) {
            record.game = gameOf(rest.substr(1, orderEnd - 1),
                rest.substr(orderEnd + 1, playedEnd - orderEnd - 1), counts->matches);
        }
        // Only columns that gave a game are cut off; otherwise `rest` goes whole into `extra`.
        // gameOf() does not set the outcome, so it is copied from the counts.
        if (record.game) {
            record.game->outcome = counts->outcome;
            rest.remove_prefix(playedEnd);
        }
    }
    record.extra = std::string(rest);
    return record;
}
