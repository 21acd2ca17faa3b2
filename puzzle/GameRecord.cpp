#include "GameRecord.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

constexpr std::array<std::string_view, 4> OutcomeWords
    = {"minimum", "under-goal", "over-goal", "given-up"};

std::optional<int> number(std::string_view text)
{
    int value = 0;
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return parts;
        start = tab + 1;
    }
}

} // namespace

std::string GameRecord::line() const
{
    std::string text = time;
    text.append("\t").append(std::to_string(matches));
    text.append("\t").append(std::to_string(bestCount));
    text.append("\t").append(OutcomeWords[static_cast<int>(outcome)]);
    return text;
}

bool GameRecord::validTime(std::string_view time)
{
    // Digits where the pattern has 'd'; each two-digit field within its range.
    constexpr std::string_view pattern = "dddd-dd-ddTdd:dd:ddZ";
    if (time.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = time[i] >= '0' && time[i] <= '9';
        if (pattern[i] == 'd' ? !digit : time[i] != pattern[i])
            return false;
    }
    const auto two = [time](int at) { return (time[at] - '0') * 10 + (time[at + 1] - '0'); };
    return two(5) >= 1 && two(5) <= 12 && two(8) >= 1 && two(8) <= 31 && two(11) <= 23
        && two(14) <= 59 && two(17) <= 60;
}

std::optional<GameRecord> GameRecord::parse(std::string_view line)
{
    const auto parts = fields(line);
    if (parts.size() != 4 || !validTime(parts[0]))
        return std::nullopt;
    const auto matches = number(parts[1]);
    const auto bestCount = number(parts[2]);
    if (!matches || !bestCount || *matches < 1 || *bestCount < LeastProgramCount
        || *bestCount > MostProgramCount)
        return std::nullopt;
    int word = 0;
    while (word < int(OutcomeWords.size()) && OutcomeWords[word] != parts[3])
        ++word;
    if (word == int(OutcomeWords.size()))
        return std::nullopt;
    const auto outcome = static_cast<Outcome>(word);
    if (outcome != Outcome::GivenUp && outcome != verdictFor(*matches, *bestCount))
        return std::nullopt;
    return GameRecord {std::string(parts[0]), *matches, *bestCount, outcome};
}
