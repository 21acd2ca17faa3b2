/*
 * Keeps running totals, so a new game never needs the old records. add() counts given-up and
 * practice games, then keeps them out of the best, the sum and the tallies. The queries only read
 * these.
 */
#include "RecordFigures.h"

#include <algorithm>

RecordFigures RecordFigures::of(const std::vector<GameRecord> &records)
{
    RecordFigures figures;
    for (const GameRecord &record : records)
        figures.add(record);
    return figures;
}

void RecordFigures::add(const GameRecord::Counts &record)
{
    if (record.outcome == Outcome::GivenUp) {
        ++givenUp;
        return;
    }
    ++finished;
    if (!record.fair()) {
        ++practice;
        return;
    }
    // finished is already raised, so 1 means the first fair game; min with the initial 0 would
    // hold best at 0.
    best = counted() == 1 ? record.matches : std::min(best, record.matches);
    totalMatches += record.matches;
    atOrUnder += record.matches <= record.bestCount;
    if (m_player.size() <= std::size_t(record.matches))
        m_player.resize(std::size_t(record.matches) + 1);
    ++m_player[std::size_t(record.matches)];
    ++m_program[std::size_t(record.bestCount)];
}

namespace {

template<class Counts> std::map<int, int> mapOf(const Counts &counts)
{
    std::map<int, int> map;
    for (std::size_t n = 0; n < counts.size(); ++n) {
        if (counts[n] > 0)
            map.emplace_hint(map.end(), int(n), counts[n]);
    }
    return map;
}

} // namespace

std::map<int, int> RecordFigures::playerGames() const
{
    return mapOf(m_player);
}

std::map<int, int> RecordFigures::programGames() const
{
    return mapOf(m_program);
}

long long RecordFigures::averageTenths() const
{
    // Adding half the divisor rounds half up: 65 matches in 4 games give (1300 + 4) / 8 = 163, for
    // 16.25.
    const long long games = counted();
    if (games == 0)
        return 0;
    // In whole numbers: no locale and no binary fraction.
    return (20 * totalMatches + games) / (2 * games);
}

bool RecordFigures::newBest(const GameRecord::Counts &record) const
{
    // A slot holding 1 rules out a tie with an earlier game.
    return record.outcome != Outcome::GivenUp && record.fair() && record.matches == best
        && std::size_t(record.matches) < m_player.size()
        && m_player[std::size_t(record.matches)] == 1;
}
