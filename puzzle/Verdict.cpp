/*
 * Turns an outcome into its message; UnderGoal and GivenUp both leave the switch for the last
 * sentence, which alone names bestCount.
 */
#include "Verdict.h"

std::string Verdict::text() const
{
    switch (outcome) {
    case Outcome::Minimum:
        return "Ranking complete with minimum # of Matches!\rGood job!!";
    case Outcome::OverGoal:
        return "OK, but I'm sure you can do better, try again";
    case Outcome::UnderGoal:
    case Outcome::GivenUp:
        break;
    }
    return "Ranking completed in under 20 gemaes\rBut I can do it in " + std::to_string(bestCount)
        + "!";
}
