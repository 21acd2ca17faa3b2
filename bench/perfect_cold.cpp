// Times the first question to best play in a fresh process: the worst case and
// the keeping matches from no result, the table not yet read. Prints
// microseconds.
#include "PerfectPlay.h"

#include <chrono>
#include <cstdio>

int main()
{
    const auto start = std::chrono::steady_clock::now();
    const PerfectPlay play {Results {}};
    const auto keeping = play.keepingMatches();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    std::printf("%.1f\n", took.count());
    return play.worstCase() == 16 && keeping.size() == 28 ? 0 : 1;
}
