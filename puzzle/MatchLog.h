#pragma once

#include <string>
#include <vector>

// One line of the match log by its parts: a match of the player's or of the
// solver's (its number, winner and loser as player indices 0..7), or one of
// the solver's three headings. A window in another language writes the line
// from these; text() is the line in English.
struct LogEntry
{
    enum class Kind { Match, SolverMatch, FormPairs, FormFours, FormFinal };

    Kind kind = Kind::Match;
    int number = 0;
    int winner = -1;
    int loser = -1;

    // "Match 3: Player E over Player B"; the solver's "Match 5:  Player D over
    // Player A" (two spaces after the colon and before the second "Player").
    std::string text() const;
};

// The match log: its entries, their English lines, and the selected line (-1
// when none).
class MatchLog
{
public:
    const std::vector<LogEntry> &entries() const { return m_entries; }
    const std::vector<std::string> &lines() const { return m_lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    int itemIndex() const { return m_itemIndex; }

    void add(const LogEntry &entry)
    {
        m_entries.push_back(entry);
        m_lines.push_back(entry.text());
    }
    void clear()
    {
        m_entries.clear();
        m_lines.clear();
        m_itemIndex = -1;
    }
    void selectLast() { m_itemIndex = count() - 1; }

private:
    std::vector<LogEntry> m_entries;
    std::vector<std::string> m_lines;
    int m_itemIndex = -1;
};
