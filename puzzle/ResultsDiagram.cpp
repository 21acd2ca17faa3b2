#include "ResultsDiagram.h"

#include <algorithm>
#include <cmath>

namespace {

// How close a straight line may pass to a node it does not join before the
// order counts it as a crossing, in columns.
constexpr double NodeClearance = 0.3;

struct Point
{
    double x;
    double y;
};

double cross(Point o, Point a, Point b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool within(double v, double a, double b)
{
    return std::min(a, b) <= v && v <= std::max(a, b);
}

// Whether segments pq and rs meet, touching or overlapping included.
bool meet(Point p, Point q, Point r, Point s)
{
    const double d1 = cross(r, s, p);
    const double d2 = cross(r, s, q);
    const double d3 = cross(p, q, r);
    const double d4 = cross(p, q, s);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    const auto onSegment
        = [](Point a, Point b, Point c) { return within(c.x, a.x, b.x) && within(c.y, a.y, b.y); };
    return (d1 == 0 && onSegment(r, s, p)) || (d2 == 0 && onSegment(r, s, q))
        || (d3 == 0 && onSegment(p, q, r)) || (d4 == 0 && onSegment(p, q, s));
}

} // namespace

ResultsDiagram::ResultsDiagram(const Results &results)
    : m_results(results), m_complete(results.fixOrder())
{
    // A player's winners have fewer winners of their own, so taking the players
    // by how many beat them sees every winner's level before its losers'.
    std::array<int, Players> winners {};
    std::array<bool, Players> placed {};
    for (int p = 0; p < Players; ++p) {
        for (int q = 0; q < Players; ++q) {
            winners[p] += results.beats(q, p);
            placed[p] = placed[p] || results.known(p, q);
        }
    }
    std::array<int, Players> byWinners {0, 1, 2, 3, 4, 5, 6, 7};
    std::stable_sort(
        byWinners.begin(), byWinners.end(), [&](int a, int b) { return winners[a] < winners[b]; });
    std::array<int, Players> level {};
    for (int p : byWinners) {
        if (!placed[p])
            continue;
        for (int q = 0; q < Players; ++q) {
            if (results.beats(q, p))
                level[p] = std::max(level[p], level[q] + 1);
        }
        if (level[p] >= int(m_levels.size()))
            m_levels.resize(level[p] + 1);
    }
    for (int p = 0; p < Players; ++p) {
        if (placed[p])
            m_levels[level[p]].push_back(p);
        else
            m_apart.push_back(p);
    }

    // A result is implied when someone stands between winner and loser.
    for (int x = 0; x < Players; ++x) {
        for (int y = 0; y < Players; ++y) {
            if (!results.beats(x, y))
                continue;
            bool implied = false;
            for (int z = 0; z < Players && !implied; ++z)
                implied = results.beats(x, z) && results.beats(z, y);
            if (!implied)
                m_lines.push_back({x, y});
        }
    }

    placeRows();
    orderByBarycentre();
    bendLines();
}

int ResultsDiagram::rows() const
{
    return int(m_levels.size()) + (m_apart.empty() ? 0 : 1);
}

int ResultsDiagram::width() const
{
    std::size_t width = m_apart.size();
    for (const auto &level : m_levels)
        width = std::max(width, level.size());
    return int(width);
}

void ResultsDiagram::placeRows()
{
    const double width = this->width();
    const auto place = [&](const std::vector<int> &row, int r) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            m_row[row[k]] = r;
            m_column[row[k]] = double(k) + (width - double(row.size())) / 2;
        }
    };
    for (std::size_t r = 0; r < m_levels.size(); ++r)
        place(m_levels[r], int(r));
    place(m_apart, int(m_levels.size()));
}

double ResultsDiagram::barycentre(int player, bool above) const
{
    double sum = 0;
    int count = 0;
    for (const Line &line : m_lines) {
        if ((above ? line.weaker : line.stronger) == player) {
            sum += m_column[above ? line.stronger : line.weaker];
            ++count;
        }
    }
    return count ? sum / count : m_column[player];
}

// Sweeps down the levels and back up, each level sorted by where its lines
// lead, and keeps the arrangement with the fewest crossings (the first of equals).
void ResultsDiagram::orderByBarycentre()
{
    auto best = m_levels;
    int fewest = crossings();
    const auto sortLevel = [&](std::size_t r, bool above) {
        std::vector<int> &level = m_levels[r];
        std::vector<std::pair<double, int>> keyed;
        for (int p : level)
            keyed.emplace_back(barycentre(p, above), p);
        std::stable_sort(keyed.begin(), keyed.end(),
            [](const auto &a, const auto &b) { return a.first < b.first; });
        for (std::size_t k = 0; k < level.size(); ++k)
            level[k] = keyed[k].second;
        placeRows();
        if (const int now = crossings(); now < fewest) {
            fewest = now;
            best = m_levels;
        }
    };
    for (int round = 0; round < 2 && fewest > 0; ++round) {
        for (std::size_t r = 1; r < m_levels.size(); ++r)
            sortLevel(r, true);
        for (std::size_t r = m_levels.size(); r-- > 1;)
            sortLevel(r - 1, false);
    }
    m_levels = best;
    placeRows();
}

// A node between the ends of a line that lies too close to its straight course
// pushes the curve away; the node that needs the widest bend decides it.
void ResultsDiagram::bendLines()
{
    for (Line &line : m_lines) {
        const double top = m_row[line.stronger];
        const double bottom = m_row[line.weaker];
        for (int p = 0; p < Players; ++p) {
            if (m_row[p] <= top || m_row[p] >= bottom)
                continue;
            const double t = (m_row[p] - top) / (bottom - top);
            const double straight
                = m_column[line.stronger] + (m_column[line.weaker] - m_column[line.stronger]) * t;
            const double off = straight - m_column[p];
            if (std::abs(off) >= Clearance)
                continue;
            // The curve's offset at t is 2t(1 - t) times the bend.
            const double push = (off < 0 ? -1 : 1) * (Clearance - std::abs(off));
            const double bend = push / (2 * t * (1 - t));
            if (std::abs(bend) > std::abs(line.bend))
                line.bend = bend;
        }
    }
}

double ResultsDiagram::columnAt(const Line &line, double row) const
{
    const double top = m_row[line.stronger];
    const double bottom = m_row[line.weaker];
    const double t = (row - top) / (bottom - top);
    return m_column[line.stronger] + (m_column[line.weaker] - m_column[line.stronger]) * t
        + 2 * t * (1 - t) * line.bend;
}

int ResultsDiagram::crossings() const
{
    const auto at = [&](int p) { return Point {m_column[p], double(m_row[p])}; };
    int count = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line &a = m_lines[i];
        for (std::size_t j = i + 1; j < m_lines.size(); ++j) {
            const Line &b = m_lines[j];
            if (a.stronger == b.stronger || a.stronger == b.weaker || a.weaker == b.stronger
                || a.weaker == b.weaker)
                continue;
            count += meet(at(a.stronger), at(a.weaker), at(b.stronger), at(b.weaker));
        }
        // A line across more than one level may run through a node between.
        const Point top = at(a.stronger);
        const Point bottom = at(a.weaker);
        for (const auto &level : m_levels) {
            for (int p : level) {
                const Point node = at(p);
                if (node.y <= top.y || node.y >= bottom.y)
                    continue;
                const double x = top.x + (bottom.x - top.x) * (node.y - top.y) / (bottom.y - top.y);
                count += std::abs(x - node.x) < NodeClearance;
            }
        }
    }
    return count;
}

std::vector<int> ResultsDiagram::beats(int player) const
{
    std::vector<int> losers;
    for (int q = 0; q < Players; ++q) {
        if (m_results.beats(player, q))
            losers.push_back(q);
    }
    return losers;
}

std::vector<int> ResultsDiagram::beatenBy(int player) const
{
    std::vector<int> winners;
    for (int q = 0; q < Players; ++q) {
        if (m_results.beats(q, player))
            winners.push_back(q);
    }
    return winners;
}
