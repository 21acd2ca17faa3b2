/*
 * Codes a board's strings as bytes for the rules to work on and puts the result back into the
 * board. The constructor packs one-character cells itself and marks the rest in a bit mask, which
 * codeOthers() uses to give them free bytes. A copy of the rows is kept from that moment, and
 * writeBack() compares against it to find the cells that changed.
 */
#include "CodedBoard.h"

CodedBoard::CodedBoard(const Board &board, const std::string &W, const std::string &L)
    : m_blank(Board::Blank[0])
{
    std::uint64_t others = 0;
    for (int r = 0; r < Board::Rows; ++r) {
        Word row = 0;
        for (int c = 0; c < Board::Cols; ++c) {
            const std::string &s = board.cell(r, c);
            // With a space as the Blank, 'A' (0x41) becomes 0x61 and the space becomes 0.
            if (s.size() == 1)
                row |= Word(Code(s[0] ^ m_blank)) << (8 * c);
            else
                others |= std::uint64_t(1) << (r * Board::Cols + c);
        }
        m_rows[r] = row;
    }
    // Must come before code(W) and code(L), which look up longer or empty strings in the table
    // filled here.
    if (others || W.size() != 1 || L.size() != 1)
        codeOthers(board, others, W, L);
    m_w = code(W);
    m_l = code(L);
    // Copied only once codeOthers() has filled in its cells, or they would count as changed.
    m_original = m_rows;
}

void CodedBoard::writeBack(Board &board) const
{
    for (int r = 0; r < Board::Rows; ++r) {
        if (m_rows[r] == m_original[r])
            continue;
        for (int c = 0; c < Board::Cols; ++c) {
            const Code k = cell(r, c);
            if (k != Code(m_original[r] >> (8 * c)))
                board.setCell(r, c, text(k));
        }
    }
}

void CodedBoard::deleteRankRow(int row)
{
    for (int q = row; q < Board::Rows - 1; ++q)
        m_rows[q] = m_rows[q + 1];
    // A zero word is eight Blanks, because the Blank's code is 0.
    m_rows[Board::Rows - 1] = 0;
}

int CodedBoard::containingRow(int row) const
{
    for (int q = 0; q < Board::Rows; ++q) {
        if (q == row)
            continue;
        int n = 0;
        for (int c = 0; c < Board::Cols && cell(q, c) != Blank; ++c) {
            if (n < Board::Cols && cell(q, c) == cell(row, n))
                ++n;
        }
        if (n > Board::Cols - 1 || cell(row, n) == Blank)
            return q;
    }
    return -1;
}

CodedBoard::Code CodedBoard::code(const std::string &s) const
{
    if (s.size() == 1)
        return Code(s[0] ^ m_blank);
    for (std::size_t i = 0; i < m_others.size(); ++i) {
        if (m_others[i] == s)
            return m_otherCodes[i];
    }
    return Blank; // not reached: codeOthers coded every such string
}

std::string CodedBoard::text(Code k) const
{
    // The table is searched first: its codes are arbitrary bytes, which the XOR below would turn
    // into an unrelated character.
    for (std::size_t i = 0; i < m_others.size(); ++i) {
        if (m_otherCodes[i] == k)
            return m_others[i];
    }
    return std::string(1, char(k ^ m_blank));
}

// Codes the strings that are not one character with bytes unused by the rest.
void CodedBoard::codeOthers(
    const Board &board, std::uint64_t others, const std::string &W, const std::string &L)
{
    std::array<bool, 256> used {};
    // Reserved even if no cell is Blank, so that no other string is taken for the end of a chain.
    used[Blank] = true;
    for (int r = 0; r < Board::Rows; ++r) {
        for (int c = 0; c < Board::Cols; ++c) {
            if (!(others >> (r * Board::Cols + c) & 1))
                used[cell(r, c)] = true;
        }
    }
    for (const std::string *s : {&W, &L}) {
        if (s->size() == 1)
            used[code(*s)] = true;
    }
    int next = 0;
    // Gives a string the code it already has, or the lowest free byte. `next` only moves forward,
    // since used bytes are never released.
    auto codeOf = [&](const std::string &s) {
        for (std::size_t i = 0; i < m_others.size(); ++i) {
            if (m_others[i] == s)
                return m_otherCodes[i];
        }
        // At most 66 strings take part, so a free byte is always left.
        while (used[next])
            ++next;
        used[next] = true;
        m_others.push_back(s);
        m_otherCodes.push_back(Code(next));
        return Code(next);
    };
    for (int r = 0; r < Board::Rows; ++r) {
        for (int c = 0; c < Board::Cols; ++c) {
            if (others >> (r * Board::Cols + c) & 1)
                setCell(r, c, codeOf(board.cell(r, c)));
        }
    }
    // The code is not needed here; the call enters the player's string in the table for code() to
    // find.
    for (const std::string *s : {&W, &L}) {
        if (s->size() != 1)
            codeOf(*s);
    }
}
