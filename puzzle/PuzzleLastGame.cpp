// The game that ended last, kept as played for its review.
#include "Puzzle.h"

#include <utility>

void Puzzle::keepLastGame(Outcome outcome)
{
    PlayedGame game {Strength, {}, outcome};
    // The log holds the attempt's matches until Solve clears it, after this.
    for (const LogEntry &entry : m_log.entries()) {
        if (entry.kind == LogEntry::Kind::Match)
            game.matches.push_back({entry.winner, entry.loser});
    }
    m_lastGame = std::move(game);
}
