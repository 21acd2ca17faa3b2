#pragma once

#include "Board.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// The board while the rank inference runs: each distinct cell string replaced
// by a one-byte code, so that the rules compare bytes, not strings, and each
// row held in one 64-bit word, cell c in byte c (bits 8c to 8c+7).
//
// A one-character string is coded as its character XOR the Blank's character,
// which makes the Blank 0; any other string (the empty cells of a board never
// started over) gets a byte that no one-character string of the call uses.
// Equal strings thus get equal codes and different strings different ones, so
// every test of the rules gives what it gives on the strings. writeBack()
// writes only the cells whose content changed.
class CodedBoard
{
public:
    using Code = std::uint8_t;
    using Word = std::uint64_t;
    static constexpr Code Blank = 0;

    // Codes the board and the two players of a match.
    CodedBoard(const Board &board, const std::string &W, const std::string &L);
    void writeBack(Board &board) const;

    Code w() const { return m_w; }
    Code l() const { return m_l; }

    Word row(int r) const { return m_rows[r]; }
    Code cell(int r, int c) const { return Code(m_rows[r] >> (8 * c)); }
    void setCell(int r, int c, Code k)
    {
        m_rows[r] = (m_rows[r] & ~(Word(0xff) << (8 * c))) | Word(k) << (8 * c);
    }
    bool isEmptyRow(int r) const { return cell(r, 0) == Blank; }
    // Bit r set for every row r that is not empty.
    unsigned chainRows() const
    {
        unsigned rows = 0;
        for (int r = 0; r < Board::Rows; ++r)
            rows |= unsigned(!isEmptyRow(r)) << r;
        return rows;
    }

    // As Board::InsertCell, DeleteRankRow and ContainingRow.
    void insertCell(int r, int col, Code k)
    {
        const Word before = (Word(1) << (8 * col)) - 1;
        m_rows[r] = (m_rows[r] & before) | (m_rows[r] & ~before) << 8 | Word(k) << (8 * col);
    }
    void deleteRankRow(int row);
    int containingRow(int row) const;

    // Searches within a row word. Marks are 0x80 bytes, one per cell found.

    // The cells of `row` equal to k before its first Blank.
    static constexpr Word matches(Word row, Code k)
    {
        return zeroBytes(row ^ (Ones * k)) & beforeFirstBlank(row);
    }
    // How many cells are marked (std::popcount is a library call on baseline x86-64).
    static constexpr int markCount(Word marks) { return int(((marks >> 7) * Ones) >> 56); }
    static constexpr int firstMark(Word marks) { return std::countr_zero(marks) / 8; }
    static constexpr int lastMark(Word marks) { return (63 - std::countl_zero(marks)) / 8; }

private:
    static constexpr Word Ones = 0x0101010101010101;
    static constexpr Word Highs = 0x8080808080808080;

    // The bytes of v that are 0, and nothing else.
    static constexpr Word zeroBytes(Word v) { return ~(((v & ~Highs) + ~Highs) | v | ~Highs); }
    // The cells before the row's first Blank.
    static constexpr Word beforeFirstBlank(Word row)
    {
        const Word z = zeroBytes(row);
        return z ? ((z & (0 - z)) - 1) & Highs : Highs;
    }

    Code code(const std::string &s) const;
    std::string text(Code k) const;
    void codeOthers(
        const Board &board, std::uint64_t others, const std::string &W, const std::string &L);

    const char m_blank;
    std::array<Word, Board::Rows> m_rows;
    std::array<Word, Board::Rows> m_original;
    Code m_w = Blank;
    Code m_l = Blank;
    // The strings that are not one character, and their codes.
    std::vector<std::string> m_others;
    std::vector<Code> m_otherCodes;
};
