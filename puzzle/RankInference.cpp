#include "RankInference.h"

#include "Board.h"

#include <set>
#include <string>

namespace {

const std::string &Blank = Board::Blank;

// Phase 1. Places W over L at the end or the head of the first chain that can
// take it, or as a new chain in the first empty row. Returns false when that
// new chain is already contained in another one: the result was known, and the
// call ends there.
bool recordTheResult(Board &board, const std::string &W, const std::string &L)
{
    for (int p = 0; p < Board::Rows; ++p) {
        if (board.isEmptyRow(p)) {
            board.setCell(p, 0, W);
            board.setCell(p, 1, L);
            if (board.ContainingRow(p) >= 0) {
                board.DeleteRankRow(p);
                return false;
            }
            return true;
        }
        for (int i = 0; i < Board::Cols - 1; ++i) {
            if (board.cell(p, i) == W && board.cell(p, i + 1) == Blank) {
                board.setCell(p, i + 1, L); // W ends the chain
                return true;
            }
            if (board.cell(p, i) == L && i == 0) {
                board.InsertCell(p, 0, W); // L heads the chain
                return true;
            }
        }
    }
    // Every row holds a chain that cannot take it: the rules below still run.
    return true;
}

// Phase 2. W and L standing between the same two neighbours in two chains: W
// goes directly before L in both. The first of the two cells found is
// recorded; only one pair of insertions is made, since a second one would write
// the recorded row's player into it twice.
void sameNeighbours(Board &board, const std::string &W, const std::string &L)
{
    bool recorded = false;
    std::string prev = Blank;
    std::string next = Blank;
    int R = 0;
    int P = 0;
    bool recordedW = false;
    for (int p = 0; p < Board::Rows; ++p) {
        for (int i = 1; i <= Board::Cols - 2; ++i) {
            const bool isW = board.cell(p, i) == W;
            if (!isW && board.cell(p, i) != L)
                continue;
            if (!recorded) {
                recorded = true;
                prev = board.cell(p, i - 1);
                next = board.cell(p, i + 1);
                R = p;
                P = i;
                recordedW = isW;
            } else if (isW != recordedW && p != R && board.cell(p, i - 1) == prev
                && board.cell(p, i + 1) == next) {
                if (isW) {
                    board.InsertCell(p, i + 1, L);
                    board.InsertCell(R, P, W);
                } else {
                    board.InsertCell(p, i, W);
                    board.InsertCell(R, P + 1, L);
                }
                return;
            }
        }
    }
}

// Phase 3. Neighbours a, b of one chain that stand apart in another chain: the
// players between them there belong between them here too, in that order. One
// gap at most is filled per row. `up` and `down` keep their values from row to
// row, but each firing sets both afresh.
void fillAGap(Board &board)
{
    int up = -1;
    int down = -1;
    for (int p = 0; p < Board::Rows; ++p) {
        if (board.isEmptyRow(p))
            continue;
        bool filled = false;
        for (int i = 0; i <= Board::Cols - 2 && !filled; ++i) {
            const std::string a = board.cell(p, i);
            const std::string b = board.cell(p, i + 1);
            for (int q = 0; q < Board::Rows && !filled; ++q) {
                if (q == p)
                    continue;
                int hits = 0;
                for (int c = 0; c < Board::Cols && board.cell(q, c) != Blank; ++c) {
                    if (board.cell(q, c) == a) {
                        ++hits;
                        up = c;
                    }
                    if (board.cell(q, c) == b) {
                        ++hits;
                        down = c;
                    }
                }
                if (hits == 2 && down - up > 1) {
                    for (int c = down - 1; c >= up + 1; --c)
                        board.InsertCell(p, i + 1, board.cell(q, c));
                    filled = true;
                }
            }
        }
    }
}

// Phase 4. Neighbours a, b of one chain, and the other chains say of exactly
// one player that it lies below a and above b: it goes between them. `Below`
// gathers what follows a in the other chains, `Above` what precedes b; both
// grow over the rows q for one pair. One insertion at most per row.
void singlePlayerBetween(Board &board)
{
    for (int p = 0; p < Board::Rows; ++p) {
        if (board.isEmptyRow(p))
            continue;
        bool inserted = false;
        for (int i = 0; i <= Board::Cols - 2 && !inserted; ++i) {
            const std::string a = board.cell(p, i);
            const std::string b = board.cell(p, i + 1);
            std::set<std::string> Below;
            std::set<std::string> Above;
            for (int q = 0; q < Board::Rows && !inserted; ++q) {
                if (q == p)
                    continue;
                for (int c = 0; c < Board::Cols && board.cell(q, c) != Blank; ++c) {
                    if (board.cell(q, c) == a) {
                        for (int d = c + 1; d < Board::Cols; ++d)
                            Below.insert(board.cell(q, d));
                    }
                    if (board.cell(q, c) == b) {
                        for (int d = 0; d < c; ++d)
                            Above.insert(board.cell(q, d));
                    }
                }
                if (Below.empty() || Above.empty())
                    continue;
                int common = 0;
                std::string E;
                for (const std::string &s : Below) {
                    if (Above.count(s)) {
                        E = s;
                        if (++common == 2)
                            break;
                    }
                }
                if (common == 1) {
                    board.InsertCell(p, i + 1, E);
                    inserted = true;
                }
            }
        }
    }
}

// Phase 5. Every chain that another chain contains is deleted. The row that
// moves up into a deleted row's place is looked at too, so that no contained
// chain is left above a longer one.
void dropContainedChains(Board &board)
{
    for (int p = 0; p < Board::Rows;) {
        if (!board.isEmptyRow(p) && board.ContainingRow(p) >= 0)
            board.DeleteRankRow(p);
        else
            ++p;
    }
}

} // namespace

void RankInference::ShowRanks(Board &board, const std::string &W, const std::string &L)
{
    if (!recordTheResult(board, W, L))
        return;
    sameNeighbours(board, W, L);
    fillAGap(board);
    singlePlayerBetween(board);
    dropContainedChains(board);
}
