// The bottom-up merge sort that ranks the players one comparison at a time.
#include "Platform.h"
#include "Puzzle.h"

bool Puzzle::IsStronger(const std::string &x, const std::string &y) const
{
    return Strength[x[0] - 'A'] > Strength[y[0] - 'A'];
}

void Puzzle::SolveBtnClick()
{
    // Comes before the reset below: the game's record takes MatchCount, and keepLastGame() reads
    // the matches from the log.
    if (!SilentSolve && !RankingDone && MatchCount > 0)
        endGame(Outcome::GivenUp);
    MatchCount = 0;
    m_log.clear();

    Lists lists;
    // Lists 0 to 7 start with one player each. The ninth is the merge output, and MergeLists()
    // clears its entry before use.
    for (int k = 0; k < 9; ++k)
        lists[k].push(std::string(1, char('A' + k)));

    m_log.add({LogEntry::Kind::FormPairs});
    // Merging in place is sound: round k writes list k only after reading lists 2k and 2k + 1, and
    // later rounds read higher ones.
    for (int k = 0; k < 4; ++k) {
        MergeLists(lists, 2 * k, 2 * k + 1);
        lists[k].assign(lists[8]);
    }
    m_log.add({LogEntry::Kind::FormFours});
    for (int k = 0; k < 2; ++k) {
        MergeLists(lists, 2 * k, 2 * k + 1);
        lists[k].assign(lists[8]);
    }
    m_log.add({LogEntry::Kind::FormFinal});
    MergeLists(lists, 0, 1);
    lists[0].assign(lists[8]);
    ShowList(lists[0], 0, 0);
    // A visible solve ends once its ranking has been shown: resume() sets it.
    if (SilentSolve)
        RankingDone = true;
}

// Merges two lists, each strongest first, into list 8 and empties both. Each comparison counts as
// one match, so two lists of four cost 4 to 7.
void Puzzle::MergeLists(Lists &lists, int a, int b)
{
    List &la = lists[a];
    List &lb = lists[b];
    List &out = lists[8];
    out.clear();
    while (!la.empty() && !lb.empty()) {
        ++MatchCount;
        List &winner = IsStronger(la.front(), lb.front()) ? la : lb;
        List &loser = &winner == &la ? lb : la;
        m_log.add({LogEntry::Kind::SolverMatch, MatchCount, winner.front()[0] - 'A',
            loser.front()[0] - 'A'});
        out.push(winner.front());
        winner.popFront();
        m_log.selectLast();
    }
    // One list has run out; the other's players are in order and weaker than those already placed,
    // so they follow without a match.
    List &rest = la.empty() ? lb : la;
    for (; !rest.empty(); rest.popFront())
        out.push(rest.front());
}

void Puzzle::ShowList(const List &list, int k, int ms)
{
    // A silent solve leaves the board alone and no pause pending.
    if (SilentSolve)
        return;
    for (int c = 0; c < Board::Cols; ++c)
        m_board.setCell(k, c, c < list.size() ? list.at(c) : Board::Blank);
    m_platform.repaint();
    m_pending = Step::EndSolve;
    m_pauseMs = ms;
}
