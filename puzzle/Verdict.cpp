#include "Verdict.h"

std::string Verdict::text() const
{
    switch (kind) {
    case Kind::Minimum:
        return "Ranking complete with minimum # of Matches!\rGood job!!";
    case Kind::TryAgain:
        return "OK, but I'm sure you can do better, try again";
    case Kind::UnderGoal:
        break;
    }
    return "Ranking completed in under 20 gemaes\rBut I can do it in " + std::to_string(bestCount)
        + "!";
}
