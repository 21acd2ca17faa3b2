// Plays one puzzle through the solver with the standard library alone.
#include "Platform.h"
#include "Puzzle.h"

#include <cstdio>
#include <random>

namespace {

// Discards everything the puzzle asks of a display, leaving only the random numbers to be
// supplied.
class QuietPlatform : public Platform
{
public:
    void repaintPlayerRow(int) override { }
    void repaint() override { }
    void setBusyCursor(bool) override { }
    // Must not reseed: the fixed seed makes each run draw the same numbers with a given standard
    // library.
    void randomize() override { }
    // The distribution includes both bounds, so n = 8 gives 0 to 7; n must be at least 1.
    int random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }

private:
    std::mt19937 m_engine {42};
};

} // namespace

int main()
{
    QuietPlatform platform;
    Puzzle puzzle(platform);
    puzzle.NewBtnClick();
    puzzle.SolveBtnClick();
    // One resume has to finish a paused solve, or the check below fails.
    if (puzzle.pendingPause())
        puzzle.resume();
    if (!puzzle.board().isComplete() || puzzle.matchCount() != puzzle.bestCount()) {
        std::puts("solver did not complete the board");
        return 1;
    }
    return 0;
}
