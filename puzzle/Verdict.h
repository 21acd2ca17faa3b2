#pragma once

#include "GameRecord.h"

#include <string>

// The verdict on a finished ranking by its parts: which of the three it is and
// the solver's count it names. A window in another language writes it from
// these; text() is the verdict in English, a '\r' between its lines.
struct Verdict
{
    Outcome outcome = Outcome::Minimum; // never GivenUp
    int bestCount = 0;

    std::string text() const;
};
