#pragma once

#include <string>

// The verdict on a finished ranking by its parts: which of the three it is and
// the solver's count it names. A window in another language writes it from
// these; text() is the verdict in English, a '\r' between its lines.
struct Verdict
{
    enum class Kind {
        Minimum, // as few matches as the solver, or fewer
        TryAgain, // more than the solver, and the goal or more
        UnderGoal, // more than the solver, but under the goal
    };

    Kind kind = Kind::Minimum;
    int bestCount = 0;

    std::string text() const;
};
