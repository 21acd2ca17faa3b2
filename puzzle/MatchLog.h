#pragma once

#include <string>
#include <vector>

// The match log: its lines and the selected line (-1 when none).
class MatchLog
{
public:
    const std::vector<std::string> &lines() const { return m_lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    int itemIndex() const { return m_itemIndex; }

    void add(std::string line) { m_lines.push_back(std::move(line)); }
    void clear()
    {
        m_lines.clear();
        m_itemIndex = -1;
    }
    void selectLast() { m_itemIndex = count() - 1; }

private:
    std::vector<std::string> m_lines;
    int m_itemIndex = -1;
};
