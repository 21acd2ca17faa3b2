#include "RecordFigures.h"

#include <algorithm>

RecordFigures RecordFigures::of(const std::vector<GameRecord> &records)
{
    RecordFigures figures;
    for (const GameRecord &record : records)
        figures.add(record);
    return figures;
}

void RecordFigures::add(const GameRecord &record)
{
    if (!record.finished()) {
        ++givenUp;
        return;
    }
    best = finished == 0 ? record.matches : std::min(best, record.matches);
    ++finished;
    totalMatches += record.matches;
    atOrUnder += record.matches <= record.bestCount;
    ++playerGames[record.matches];
    ++programGames[record.bestCount];
}

long long RecordFigures::averageTenths() const
{
    if (finished == 0)
        return 0;
    // In whole numbers: no locale and no binary fraction.
    return (20 * totalMatches + finished) / (2LL * finished);
}

std::string RecordFigures::average() const
{
    const long long tenths = averageTenths();
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string RecordFigures::text() const
{
    std::string text = "Games finished: " + std::to_string(finished) + "\n";
    if (finished > 0) {
        text += "Best: " + std::to_string(best) + " matches\n";
        text += "Average: " + average() + " matches\n";
        text += "At or under the program's count: " + std::to_string(atOrUnder) + " of "
            + std::to_string(finished) + "\n";
    }
    text += "Given up: " + std::to_string(givenUp) + "\n";
    return text;
}

std::string RecordFigures::gameLine(const GameRecord &last) const
{
    return "Game " + std::to_string(finished) + ": " + std::to_string(last.matches)
        + " matches, the program needed " + std::to_string(last.bestCount) + ". Best "
        + std::to_string(best) + ", average " + average() + ".";
}
