/*
 * Turns a log entry into its line of text: a fixed heading for the stages, a built sentence for
 * matches.
 */
#include "MatchLog.h"

#include <charconv>

std::string LogEntry::text() const
{
    switch (kind) {
    case Kind::FormPairs:
        return "Form 4 sorted lists of 2 players each";
    case Kind::FormFours:
        return "Form 2 sorted lists of 4 players each";
    case Kind::FormFinal:
        return "Form final sorted list of 8 players";
    case Kind::Match:
    case Kind::SolverMatch:
        break;
    }
    // Built in one allocation: the silent solve writes a line per comparison.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    // Solver lines have two spaces before each "Player", as in "Match 3:  Player A over  Player
    // B".
    const bool solver = kind == Kind::SolverMatch;
    std::string line;
    // The fixed parts take at most 32 characters, leaving eight for the number.
    line.reserve(40);
    line.append("Match ").append(digits, end).append(solver ? ":  Player " : ": Player ");
    line.push_back(char('A' + winner));
    line.append(solver ? " over  Player " : " over Player ");
    line.push_back(char('A' + loser));
    return line;
}
