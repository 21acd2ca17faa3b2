#include "ResultsShape.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Players = Results::Players;
// Each player's colour: players of one colour form a cell, and cells keep the
// order of their colours 0..cells-1.
using Colours = std::array<int, Players>;

struct Relation
{
    std::array<unsigned, Players> above {}; // the players known to beat each one
    std::array<unsigned, Players> below {}; // the players each one is known to beat
};

// Splits the cells by how many players of each colour lie above and below each
// player, until no cell splits. A cell's parts keep its place, in the order of
// their counts; the first split orders the players by how many lie above them,
// so that a winner always comes before its losers.
int refine(const Relation &r, Colours &colour, int cells)
{
    for (;;) {
        std::array<std::uint64_t, Players> key {};
        for (int x = 0; x < Players; ++x) {
            // At most seven players of a colour: three bits a count.
            std::uint64_t up = 0;
            std::uint64_t down = 0;
            for (int y = 0; y < Players; ++y) {
                if (r.above[x] >> y & 1)
                    up += std::uint64_t(1) << (3 * colour[y]);
                if (r.below[x] >> y & 1)
                    down += std::uint64_t(1) << (3 * colour[y]);
            }
            key[x] = std::uint64_t(colour[x]) << 48 | up << 24 | down;
        }
        std::array<std::uint64_t, Players> sorted = key;
        std::sort(sorted.begin(), sorted.end());
        const int parts = int(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
        for (int x = 0; x < Players; ++x)
            colour[x] = int(
                std::lower_bound(sorted.begin(), sorted.begin() + parts, key[x]) - sorted.begin());
        if (parts == cells)
            return cells;
        cells = parts;
    }
}

ResultsShape::Code codeOf(const Relation &r, const Colours &name)
{
    ResultsShape::Code code = 0;
    for (int x = 0; x < Players; ++x) {
        for (int y = 0; y < Players; ++y) {
            if (r.below[x] >> y & 1)
                code |= ResultsShape::Code(1) << ResultsShape::pairBit(name[x], name[y]);
        }
    }
    return code;
}

// Tries each way to single out a player of the first cell of more than one,
// refining after each, and keeps the least code of the renamings reached. Two
// players alike in every result (the same players above, the same below) lead
// to the same codes: only the first is tried.
void search(const Relation &r, Colours colour, int cells, ResultsShape::Code &least)
{
    cells = refine(r, colour, cells);
    if (cells == Players) {
        least = std::min(least, codeOf(r, colour));
        return;
    }
    std::array<int, Players> size {};
    for (int x = 0; x < Players; ++x)
        ++size[colour[x]];
    const int cell
        = int(std::find_if(size.begin(), size.end(), [](int n) { return n > 1; }) - size.begin());
    unsigned tried = 0;
    for (int x = 0; x < Players; ++x) {
        if (colour[x] != cell)
            continue;
        bool twin = false;
        for (int t = 0; t < Players && !twin; ++t)
            twin = (tried >> t & 1) && r.above[t] == r.above[x] && r.below[t] == r.below[x];
        if (twin)
            continue;
        tried |= 1u << x;
        Colours single = colour;
        for (int y = 0; y < Players; ++y) {
            if (colour[y] > cell || (colour[y] == cell && y != x))
                ++single[y];
        }
        search(r, single, cells + 1, least);
    }
}

} // namespace

ResultsShape::Code ResultsShape::of(const Results &results)
{
    Relation r;
    for (int x = 0; x < Players; ++x) {
        for (int y = 0; y < Players; ++y) {
            if (results.beats(x, y)) {
                r.above[y] |= 1u << x;
                r.below[x] |= 1u << y;
            }
        }
    }
    Code least = ~Code(0);
    search(r, Colours {}, 1, least);
    return least;
}

Results ResultsShape::results(Code code)
{
    Results results;
    for (int i = 0; i < Players; ++i) {
        for (int j = i + 1; j < Players; ++j) {
            if (code >> pairBit(i, j) & 1)
                results.add(i, j);
        }
    }
    return results;
}
