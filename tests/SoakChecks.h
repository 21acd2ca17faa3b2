#pragma once

// What the soak checks between events: that the window's controls show the
// puzzle, and that the puzzle's own invariants hold. Each returns an empty
// string when all is well, else what is wrong.

#include "Puzzle.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QString>

#include <array>

// The verdict box's text (line breaks as the box shows them).
inline QString expectedVerdict(int best, int count)
{
    if (best >= count)
        return QStringLiteral("Ranking complete with minimum # of Matches!\nGood job!!");
    if (count >= Puzzle::Goal)
        return QStringLiteral("OK, but I'm sure you can do better, try again");
    return QStringLiteral("Ranking completed in under 20 gemaes\nBut I can do it in %1!").arg(best);
}

// Every cell of the ten grids, the counter and the log as the puzzle has them.
inline QString mirrorFault(TForm1 &form)
{
    const Puzzle &p = form.puzzle();
    const std::array<StringGrid *, Board::Rows> rankGrids
        = {form.StringGrid3, form.StringGrid4, form.StringGrid5, form.StringGrid6, form.StringGrid7,
            form.StringGrid8, form.StringGrid9, form.StringGrid10};
    for (int r = 0; r < Board::Rows; ++r) {
        for (int c = 0; c < Board::Cols; ++c) {
            const QString want = QString::fromStdString(p.board().cell(r, c));
            if (rankGrids[r]->Cells(c, 0) != want)
                return QStringLiteral("%1 cell %2 shows '%3', the board has '%4'")
                    .arg(rankGrids[r]->objectName())
                    .arg(c)
                    .arg(rankGrids[r]->Cells(c, 0), want);
        }
    }
    for (int row : {1, 2}) {
        StringGrid *grid = row == 1 ? form.PlayerGrid1 : form.PlayerGrid2;
        for (int c = 0; c < Puzzle::Players; ++c) {
            const QString want = QString::fromStdString(p.playerCell(row, c));
            if (grid->Cells(c, 0) != want)
                return QStringLiteral("%1 cell %2 shows '%3', not '%4'")
                    .arg(grid->objectName())
                    .arg(c)
                    .arg(grid->Cells(c, 0), want);
        }
    }
    if (form.MatchLbl->text() != QString::fromStdString(p.matchLabel()))
        return QStringLiteral("MatchLbl shows '%1', MatchCount is %2")
            .arg(form.MatchLbl->text())
            .arg(p.matchCount());
    const auto &lines = p.log().lines();
    if (form.ListBox1->count() != p.log().count())
        return QStringLiteral("ListBox1 has %1 lines, the log %2")
            .arg(form.ListBox1->count())
            .arg(p.log().count());
    for (int i = 0; i < form.ListBox1->count(); ++i) {
        if (form.ListBox1->item(i)->text() != QString::fromStdString(lines[i]))
            return QStringLiteral("ListBox1 line %1 is '%2', the log has '%3'")
                .arg(i)
                .arg(form.ListBox1->item(i)->text(), QString::fromStdString(lines[i]));
    }
    if (form.ListBox1->currentRow() != p.log().itemIndex())
        return QStringLiteral("ListBox1 selects line %1, the log %2")
            .arg(form.ListBox1->currentRow())
            .arg(p.log().itemIndex());
    return {};
}

// Rows are chains that agree with the hidden order, hold no player twice and
// come before the empty rows; a full chain anywhere means row 0 is complete.
inline QString boardFault(const Puzzle &p)
{
    const Board &b = p.board();
    bool seenEmpty = false;
    bool fullChain = false;
    for (int r = 0; r < Board::Rows; ++r) {
        int len = 0;
        while (len < Board::Cols && b.cell(r, len) != Board::Blank)
            ++len;
        if (len > 0 && seenEmpty)
            return QStringLiteral("row %1 holds a chain below an empty row").arg(r);
        seenEmpty |= len == 0;
        if (len == 1)
            return QStringLiteral("row %1 holds a single player").arg(r);
        fullChain |= len == Board::Cols;
        unsigned seen = 0;
        for (int c = 0; c < Board::Cols; ++c) {
            const std::string &s = b.cell(r, c);
            if (c >= len) {
                if (s != Board::Blank)
                    return QStringLiteral("row %1 holds '%2' after a blank")
                        .arg(r)
                        .arg(QString::fromStdString(s));
                continue;
            }
            if (s.size() != 1 || s[0] < 'A' || s[0] > 'H')
                return QStringLiteral("row %1 cell %2 holds '%3'")
                    .arg(r)
                    .arg(c)
                    .arg(QString::fromStdString(s));
            const int player = s[0] - 'A';
            if (seen & (1u << player))
                return QStringLiteral("row %1 holds %2 twice").arg(r).arg(QChar(s[0]));
            seen |= 1u << player;
            if (c > 0 && p.strength()[b.cell(r, c - 1)[0] - 'A'] < p.strength()[player])
                return QStringLiteral("row %1 ranks %2 above the stronger %3")
                    .arg(r)
                    .arg(QChar(b.cell(r, c - 1)[0]))
                    .arg(QChar(s[0]));
        }
    }
    if (fullChain && !b.isComplete())
        return QStringLiteral("a full chain below an incomplete row 0");
    return {};
}

inline QString pickFault(const Puzzle &p)
{
    const int p1 = p.pick1();
    const int p2 = p.pick2();
    if (p1 < -1 || p1 >= Puzzle::Players || p2 < -1 || p2 >= Puzzle::Players
        || (p1 == p2 && p1 != -1))
        return QStringLiteral("picks %1 and %2").arg(p1).arg(p2);
    return {};
}

// One match line: "Match n:" sep "Player W over" sep "Player L", the winner the stronger.
inline bool isMatchLine(const Puzzle &p, const std::string &line, int n, const std::string &sep)
{
    const std::string head = "Match " + std::to_string(n) + ":" + sep + "Player ";
    const std::string middle = " over" + sep + "Player ";
    if (line.size() != head.size() + 1 + middle.size() + 1 || line.compare(0, head.size(), head)
        || line.compare(head.size() + 1, middle.size(), middle))
        return false;
    const char w = line[head.size()];
    const char l = line.back();
    return w >= 'A' && w <= 'H' && l >= 'A' && l <= 'H' && w != l
        && p.strength()[w - 'A'] > p.strength()[l - 'A'];
}

// The log holds MatchCount match lines, plus the solver's three headings after a
// solve, and selects its last line.
inline QString logFault(const Puzzle &p, bool solved)
{
    const auto &lines = p.log().lines();
    const int n = p.matchCount();
    const int count = static_cast<int>(lines.size());
    if (count != n + (solved ? 3 : 0))
        return QStringLiteral("the log holds %1 lines for %2 matches%3")
            .arg(count)
            .arg(n)
            .arg(solved ? QStringLiteral(" and a solve") : QString());
    if (p.log().itemIndex() != count - 1)
        return QStringLiteral("the log selects line %1 of %2").arg(p.log().itemIndex()).arg(count);
    int m = 0;
    for (int i = 0; i < count; ++i) {
        const std::string &line = lines[i];
        if (solved
            && ((i == 0 && line == "Form 4 sorted lists of 2 players each")
                || (i == 5 && line == "Form 2 sorted lists of 4 players each")
                || (i >= 10 && i <= 12 && line == "Form final sorted list of 8 players")))
            continue;
        if (!isMatchLine(p, line, ++m, solved ? "  " : " "))
            return QStringLiteral("log line %1 is '%2'").arg(i).arg(QString::fromStdString(line));
    }
    return {};
}

// Everything the soak checks. Between events a complete board means a solve (a
// verdict draws a new puzzle); while the verdict box is up the match just done
// has completed the board.
inline QString soakFault(
    TForm1 &form, const std::array<int, Puzzle::Players> &order, bool solved, bool boxUp)
{
    const Puzzle &p = form.puzzle();
    QString wrong = mirrorFault(form);
    if (wrong.isEmpty())
        wrong = boardFault(p);
    if (wrong.isEmpty())
        wrong = pickFault(p);
    if (wrong.isEmpty())
        wrong = logFault(p, solved);
    if (!wrong.isEmpty())
        return wrong;
    if (p.strength() != order)
        return QStringLiteral("the hidden order changed without a new puzzle");
    if (QGuiApplication::overrideCursor())
        return QStringLiteral("the busy cursor is still set");
    if (boxUp) {
        if (!p.board().isComplete() || p.pick1() != -1 || p.pick2() != -1 || solved)
            return QStringLiteral("a verdict box on an unfinished match");
        return {};
    }
    if (QApplication::activeModalWidget())
        return QStringLiteral("a modal box is still open");
    if (p.board().isComplete() != solved || p.rankingDone() != solved)
        return QStringLiteral("complete %1, done %2, solved %3")
            .arg(p.board().isComplete())
            .arg(p.rankingDone())
            .arg(solved);
    return {};
}
