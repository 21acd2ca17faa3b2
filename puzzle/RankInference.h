#pragma once

#include <string>

class Board;

// Records one match result on the board and merges what the chains say by
// transitivity. Keeps nothing between calls: the board carries all state.
namespace RankInference {

void ShowRanks(Board &board, const std::string &W, const std::string &L);

} // namespace RankInference
