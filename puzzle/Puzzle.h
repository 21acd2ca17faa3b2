#pragma once

#include "Board.h"
#include "GameRecord.h"
#include "Hint.h"
#include "MatchLog.h"
#include "Opponent.h"
#include "PlayedGame.h"
#include "Players.h"
#include "Results.h"
#include "Verdict.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class Platform;

// One puzzle: the hidden order of strength, the current attempt, the board, the
// two player rows and the match log. Everything the window shows is read from
// here; the window forwards its events to the handlers below.
//
// A match and the solver's display end in a pause. The handler plays up to it
// and returns; pendingPause() then says how long the window waits on its own
// clock before it calls resume(), which plays the rest. While a pause is
// pending no other handler is called. A resume that completes the ranking
// returns the verdict; the window shows it and calls verdictClosed() once it
// is closed.
//
// Invariants between handlers: Strength is a permutation of 0..7 (the larger
// value wins); Pick1 and Pick2 lie in -1..7 and never name the same player;
// every board chain agrees with Strength; matchLabel() is MatchCount; the
// results hold exactly what ShowRanks recorded since the last start over (one
// result per match played), and row 0 is full as soon as they fix the order.
// Only the handlers below write the board.
class Puzzle
{
public:
    static constexpr int Players = PlayerCount;
    static constexpr int Goal = MatchGoal;
    static constexpr int MatchPause = 500;

    explicit Puzzle(Platform &platform);

    // Handlers.
    void FormActivate();
    void NewBtnClick();
    void RestartBtnClick();
    void SolveBtnClick();
    void PlayerGridClick(int playerRow, int col);
    // Takes back the current picks: nothing is played or counted.
    void clearPicks();

    // The pause a handler stopped at, in milliseconds, or nothing.
    std::optional<int> pendingPause() const;
    // Plays what follows the pause; the verdict to show when it completed the ranking.
    std::optional<Verdict> resume();
    // The verdict box has closed: the board holds a finished ranking.
    void verdictClosed();
    // Records W over L in the results and on the board, and completes row 0 when
    // the results fix the order: the two never disagree. W and L are two
    // different letters "A" to "H".
    void ShowRanks(const std::string &W, const std::string &L);

    // The verdict for a ranking completed in `matches` against the program's `bestCount`.
    static Outcome verdictFor(int matches, int bestCount)
    {
        return ::verdictFor(matches, bestCount);
    }
    static std::string letter(int player) { return std::string(1, char('A' + player)); }

    // State, as the window shows it.
    const Board &board() const { return m_board; }
    const std::string &playerCell(int playerRow, int col) const;
    const MatchLog &log() const { return m_log; }
    // What the matches played since the last start over have shown.
    const Results &results() const { return m_results; }
    // What the attempt shows as known: its results, or once the ranking is
    // done (by a verdict or a solve) the order board row 0 holds.
    Results shownResults() const;
    // Player `player` of row `playerRow` (1 or 2; column c holds player c) as
    // the opponent of the other row's pick: Open when that row has none.
    Opponent opponent(int playerRow, int player) const;
    // What the results leave open and the match to play next, or that the
    // ranking is complete. Changes nothing.
    Hint hint() const;
    // The hint, shown to the player: counted in the game's record when the
    // ranking is not yet done.
    Hint showHint();
    std::string matchLabel() const { return std::to_string(MatchCount); }

    int pick1() const { return Pick1; }
    int pick2() const { return Pick2; }
    int pick(int playerRow) const { return playerRow == 1 ? Pick1 : Pick2; }
    const std::array<int, Players> &strength() const { return Strength; }
    int matchCount() const { return MatchCount; }
    int attempt() const { return m_attempt; }
    int hintsShown() const { return m_hints; }
    int bestCount() const { return BestCount; }
    bool rankingDone() const { return RankingDone; }
    bool silentSolve() const { return SilentSolve; }

    // Called with each attempt that ends: finished, just before the verdict is
    // shown; given up, when Solve ends an attempt of a match or more. The
    // record's time is left empty. Start over and New players end none. The
    // record holds the game and which attempt on the hidden order it was: New
    // players begins the first, and Start over after a match, a solve or a
    // verdict the next, as the player has seen some of the order by then.
    void setOnGameEnded(std::function<void(const GameRecord &)> hook)
    {
        m_onGameEnded = std::move(hook);
    }

    // The game that ended last (as setOnGameEnded tells of it), with its
    // matches in order; none before the first.
    const std::optional<PlayedGame> &lastGame() const { return m_lastGame; }

    // Sets a chosen hidden order and its BestCount (by a silent solve), then starts over.
    void setStrength(const std::array<int, Players> &strength);

private:
    // A solver list: at most eight players, taken from the front.
    struct List
    {
        std::array<std::string, Players> items;
        int head = 0;
        int tail = 0;

        bool empty() const { return head == tail; }
        int size() const { return tail - head; }
        const std::string &front() const { return items[head]; }
        const std::string &at(int i) const { return items[head + i]; }
        void push(const std::string &s) { items[tail++] = s; }
        void popFront() { ++head; }
        void clear() { head = tail = 0; }
        // Copies the players the other list holds, not all eight of its slots.
        void assign(const List &other)
        {
            clear();
            for (int i = 0; i < other.size(); ++i)
                push(other.at(i));
        }
    };
    using Lists = std::array<List, 9>;

    // What follows the pause a handler stopped at.
    enum class Step { None, EndMatch, EndSolve };

    static void SwapValues(int &a, int &b);

    bool IsStronger(const std::string &x, const std::string &y) const;
    void MergeLists(Lists &lists, int a, int b);
    void ShowList(const List &list, int k, int ms);
    void solveSilently();
    void completeWhenFixed();
    Verdict verdict() const;
    void endGame(Outcome outcome);
    std::optional<Verdict> endMatch();
    void keepLastGame(Outcome outcome);

    Platform &m_platform;
    Board m_board;
    std::array<std::array<std::string, Players>, 2> m_playerCells;
    MatchLog m_log;
    Results m_results;
    std::function<void(const GameRecord &)> m_onGameEnded;
    Step m_pending = Step::None;
    int m_pauseMs = 0;
    std::optional<PlayedGame> m_lastGame;
    int m_attempt = 1; // on the hidden order, since New players
    int m_hints = 0; // shown during the attempt

    int PickStrength1 = 0;
    int PickStrength2 = 0;
    int Pick1 = -1;
    int Pick2 = -1;
    std::array<int, Players> Strength {0, 1, 2, 3, 4, 5, 6, 7};
    int MatchCount = 0;
    int BestCount = 0;
    bool RankingDone = false;
    bool SilentSolve = false;
};
