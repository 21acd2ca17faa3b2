#pragma once

#include <string>

class Board;

// Records one match result on the board and merges what the chains say by
// transitivity. Keeps nothing between calls: the board carries all state.
class RankInference
{
public:
    static void ShowRanks(Board &board, const std::string &W, const std::string &L);

private:
    RankInference(Board &board, const std::string &W, const std::string &L);

    bool recordResult();
    void sameNeighbours();
    void fillGaps();
    void singlePlayers();
    void dropContained();

    Board &m_board;
    const std::string &m_w;
    const std::string &m_l;
};
