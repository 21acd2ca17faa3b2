#pragma once

#include <vector>

// One line of the match log by its parts: a match of the player's or of the
// solver's (its number, winner and loser as player indices 0..7), or one of
// the solver's three headings. The window writes the line from these.
struct LogEntry
{
    enum class Kind { Match, SolverMatch, FormPairs, FormFours, FormFinal };

    Kind kind = Kind::Match;
    int number = 0;
    int winner = -1;
    int loser = -1;

    bool operator==(const LogEntry &) const = default;
};

// The match log: its entries and the selected line (-1 when none).
class MatchLog
{
public:
    const std::vector<LogEntry> &entries() const { return m_entries; }
    int count() const { return static_cast<int>(m_entries.size()); }
    int itemIndex() const { return m_itemIndex; }

    void add(const LogEntry &entry) { m_entries.push_back(entry); }
    void clear()
    {
        m_entries.clear();
        m_itemIndex = -1;
    }
    void selectLast() { m_itemIndex = count() - 1; }

private:
    std::vector<LogEntry> m_entries;
    int m_itemIndex = -1;
};
