#include "Puzzle.h"

#include "Platform.h"
#include "RankInference.h"

#include <utility>

Puzzle::Puzzle(Platform &platform) : m_platform(platform) { }

const std::string &Puzzle::playerCell(int playerRow, int col) const
{
    return m_playerCells[playerRow == 1 ? 0 : 1][col];
}

Opponent Puzzle::opponent(int playerRow, int player) const
{
    return opponentOf(m_results, pick(playerRow == 1 ? 2 : 1), player);
}

void Puzzle::SwapValues(int &a, int &b)
{
    const int t = a;
    a = b;
    b = t;
}

void Puzzle::FormActivate()
{
    m_platform.randomize();
    NewBtnClick();
}

void Puzzle::NewBtnClick()
{
    for (int i = 0; i < Players; ++i)
        Strength[i] = i;
    // Fisher-Yates: every one of the 8! orders is equally likely.
    for (int n = Players - 1; n >= 1; --n) {
        const int r = m_platform.random(n + 1);
        SwapValues(Strength[n], Strength[r]);
    }
    solveSilently();
    RestartBtnClick();
    m_attempt = 1;
}

void Puzzle::setStrength(const std::array<int, Players> &strength)
{
    Strength = strength;
    solveSilently();
    RestartBtnClick();
    m_attempt = 1;
}

void Puzzle::solveSilently()
{
    SilentSolve = true;
    SolveBtnClick();
    BestCount = MatchCount;
    SilentSolve = false;
}

void Puzzle::RestartBtnClick()
{
    // What the player saw of the order makes the next attempt practice.
    if ((MatchCount > 0 || RankingDone) && m_attempt < GameRecord::MostMatches)
        ++m_attempt;
    m_hints = 0;
    for (int c = 0; c < Players; ++c) {
        m_playerCells[0][c] = letter(c);
        m_playerCells[1][c] = letter(c);
        for (int i = 0; i < Board::Cols; ++i)
            m_board.setCell(c, i, Board::Blank);
    }
    Pick1 = -1;
    Pick2 = -1;
    MatchCount = 0;
    m_log.clear();
    m_results.clear();
    RankingDone = false;
}

void Puzzle::ShowRanks(const std::string &W, const std::string &L)
{
    m_results.add(W[0] - 'A', L[0] - 'A');
    RankInference::ShowRanks(m_board, W, L);
    completeWhenFixed();
}

void Puzzle::PlayerGridClick(int playerRow, int col)
{
    if (RankingDone)
        RestartBtnClick();
    const int c = col;
    if (c == Pick1 || c == Pick2)
        return;
    if (playerRow == 1)
        Pick1 = c;
    else
        Pick2 = c;
    m_platform.repaintPlayerRow(playerRow);
    if (Pick1 == -1 || Pick2 == -1)
        return;

    PickStrength1 = Strength[Pick1];
    PickStrength2 = Strength[Pick2];
    ++MatchCount;
    const bool firstWins = PickStrength1 > PickStrength2;
    const int winner = firstWins ? Pick1 : Pick2;
    const int loser = firstWins ? Pick2 : Pick1;
    const std::string W = letter(winner);
    const std::string L = letter(loser);
    m_log.add({LogEntry::Kind::Match, MatchCount, winner, loser});

    // The counter, the new line and the busy cursor show before the inference runs.
    m_platform.setBusyCursor(true);
    m_platform.repaint();
    ShowRanks(W, L);
    m_log.selectLast();
    m_pending = Step::EndMatch;
    m_pauseMs = MatchPause;
}

std::optional<int> Puzzle::pendingPause() const
{
    if (m_pending == Step::None)
        return std::nullopt;
    return m_pauseMs;
}

std::optional<Verdict> Puzzle::resume()
{
    switch (std::exchange(m_pending, Step::None)) {
    case Step::EndMatch:
        return endMatch();
    case Step::EndSolve:
        RankingDone = true;
        break;
    case Step::None:
        break;
    }
    return std::nullopt;
}

std::optional<Verdict> Puzzle::endMatch()
{
    m_platform.setBusyCursor(false);
    Pick1 = -1;
    Pick2 = -1;
    m_platform.repaintPlayerRow(1);
    m_platform.repaintPlayerRow(2);
    if (!m_board.isComplete())
        return std::nullopt;
    const Verdict v = verdict();
    endGame(v.outcome);
    return v;
}

void Puzzle::verdictClosed()
{
    RankingDone = true;
}

void Puzzle::clearPicks()
{
    Pick1 = -1;
    Pick2 = -1;
}

// The chains on the board can fix the order of all eight while row 0 is not yet
// full, or a result may find no row to take it. Then the player would have to
// play a match whose result is already known: instead row 0 gets the order the
// results fix, and the rest of the board is cleared.
void Puzzle::completeWhenFixed()
{
    if (m_board.isComplete() || !m_results.fixOrder())
        return;
    const auto order = m_results.order();
    for (int c = 0; c < Board::Cols; ++c)
        m_board.setCell(0, c, letter(order[c]));
    for (int r = 1; r < Board::Rows; ++r) {
        for (int c = 0; c < Board::Cols; ++c)
            m_board.setCell(r, c, Board::Blank);
    }
}

Hint Puzzle::hint() const
{
    // After a verdict or a solve the board holds a finished ranking, whatever
    // the results of the attempt say.
    if (RankingDone)
        return Hint::finished();
    return Hint(m_results);
}

Hint Puzzle::showHint()
{
    if (!RankingDone && m_hints < GameRecord::MostMatches)
        ++m_hints;
    return hint();
}

void Puzzle::endGame(Outcome outcome)
{
    keepLastGame(outcome);
    if (m_onGameEnded)
        m_onGameEnded(
            GameRecord {{}, MatchCount, BestCount, outcome, m_attempt, m_hints, m_lastGame});
}

Verdict Puzzle::verdict() const
{
    return {verdictFor(MatchCount, BestCount), BestCount};
}

Results Puzzle::shownResults() const
{
    if (!RankingDone)
        return m_results;
    Results order;
    for (int c = 0; c + 1 < Board::Cols; ++c) {
        const std::string &upper = m_board.cell(0, c);
        const std::string &lower = m_board.cell(0, c + 1);
        if (upper.size() == 1 && lower.size() == 1 && upper != Board::Blank
            && lower != Board::Blank)
            order.add(upper[0] - 'A', lower[0] - 'A');
    }
    return order;
}
