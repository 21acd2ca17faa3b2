/*
 * Replays a game match by match, judging each against the results known before it and then
 * recording what is left open after it.
 */
#include "GameReview.h"

#include "FittingOrders.h"
#include "Hint.h"
#include "PerfectPlay.h"

GameReview::GameReview(const std::vector<PlayedMatch> &matches)
{
    Results results;
    m_bestPlay = PerfectPlay::worstCase(results);
    for (const PlayedMatch &match : matches) {
        Row row;
        row.number = int(m_rows.size()) + 1;
        row.match = match;
        // A known result is not added again, so the row repeats the orders and worst case of the
        // position before.
        if (results.known(match.winner, match.loser)) {
            row.judgement = Judgement::TaughtNothing;
            ++m_taughtNothing;
        } else {
            const PerfectPlay before(results);
            row.cost = before.worstCaseWith(match.winner, match.loser) - before.worstCase();
            if (row.cost > 0) {
                // The hint must be built before results.add() below, as it names the alternative
                // to this match.
                const Hint hint(results);
                row.judgement = Judgement::Cost;
                row.betterFirst = hint.first();
                row.betterSecond = hint.second();
                ++m_costly;
            } else {
                ++m_best;
            }
            results.add(match.winner, match.loser);
        }
        row.orders = fittingOrders(results);
        row.worstCase = PerfectPlay::worstCase(results);
        m_rows.push_back(row);
    }
}
