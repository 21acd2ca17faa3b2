#pragma once

// How an attempt ended: with one of the three verdicts, or given up by Solve.
enum class Outcome { Minimum, UnderGoal, OverGoal, GivenUp };

// The matches a ranking should take fewer of.
inline constexpr int MatchGoal = 20;

// The verdict on a finished ranking by its parts: which of the three it is and
// the solver's count it names. The window writes its words from these.
struct Verdict
{
    Outcome outcome = Outcome::Minimum; // never GivenUp
    int bestCount = 0;
};

// The verdict for a ranking completed in `matches` against the program's `bestCount`.
constexpr Outcome verdictFor(int matches, int bestCount)
{
    if (bestCount >= matches)
        return Outcome::Minimum;
    if (matches >= MatchGoal)
        return Outcome::OverGoal;
    return Outcome::UnderGoal;
}
