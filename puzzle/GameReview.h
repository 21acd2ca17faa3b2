#pragma once

#include "PlayedGame.h"

#include <vector>

// A game's matches judged against best play (see PerfectPlay), one row per
// match in order: what it left open and whether it was a match best play
// could have chosen. A match is Best when the worse of its two results would
// have needed no more than the position before it less one; it Cost a match
// when that was more, and then `betterFirst` against `betterSecond` is the
// match the hint would have named; it TaughtNothing when its result was known
// already. A match never costs more than one: a result only narrows the
// orders, so best play after it never needs more than before. The window
// writes the words.
class GameReview
{
public:
    enum class Judgement { Best, Cost, TaughtNothing };

    struct Row
    {
        int number = 0; // 1 for the first match
        PlayedMatch match;
        int orders = 0; // the rankings still possible after it
        int worstCase = 0; // best play's worst case after it
        Judgement judgement = Judgement::Best;
        int cost = 0; // the matches it added to best play's worst case: 1 for Cost
        int betterFirst = -1; // for Cost: the pair that would have kept it, first < second
        int betterSecond = -1;
    };

    explicit GameReview(const std::vector<PlayedMatch> &matches);

    const std::vector<Row> &rows() const { return m_rows; }
    // How many matches were judged each way.
    int best() const { return m_best; }
    int costly() const { return m_costly; }
    int taughtNothing() const { return m_taughtNothing; }
    // Best play's worst case from no result: 16.
    int bestPlay() const { return m_bestPlay; }

private:
    std::vector<Row> m_rows;
    int m_best = 0;
    int m_costly = 0;
    int m_taughtNothing = 0;
    int m_bestPlay = 0;
};
