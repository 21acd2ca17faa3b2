#pragma once

// What the soak checks between events: that the window's controls show the
// puzzle, and that the puzzle's own invariants (PuzzleChecks.h) hold. Each
// returns an empty string when all is well, else what is wrong.

#include "FormControls.h"
#include "Puzzle.h"
#include "PuzzleChecks.h"
#include "PuzzleTexts.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QString>

#include <array>

// Every cell of the ten grids, the counter and the log as the puzzle has them.
inline QString mirrorFault(TForm1 &form)
{
    const Puzzle &p = form.puzzle();
    const auto rankGrids = form.boardGrids();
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
        StringGrid *grid = row == 1 ? PlayerGrid1(form) : PlayerGrid2(form);
        for (int c = 0; c < Puzzle::Players; ++c) {
            const QString want = QString::fromStdString(p.playerCell(row, c));
            if (grid->Cells(c, 0) != want)
                return QStringLiteral("%1 cell %2 shows '%3', not '%4'")
                    .arg(grid->objectName())
                    .arg(c)
                    .arg(grid->Cells(c, 0), want);
        }
    }
    if (MatchLbl(form)->text() != QString::fromStdString(p.matchLabel()))
        return QStringLiteral("MatchLbl shows '%1', MatchCount is %2")
            .arg(MatchLbl(form)->text())
            .arg(p.matchCount());
    const auto &entries = p.log().entries();
    if (ListBox1(form)->count() != p.log().count())
        return QStringLiteral("ListBox1 has %1 lines, the log %2")
            .arg(ListBox1(form)->count())
            .arg(p.log().count());
    for (int i = 0; i < ListBox1(form)->count(); ++i) {
        const QString line = PuzzleTexts::logLine(entries[i]);
        if (ListBox1(form)->item(i)->text() != line)
            return QStringLiteral("ListBox1 line %1 is '%2', the log has '%3'")
                .arg(i)
                .arg(ListBox1(form)->item(i)->text(), line);
    }
    if (ListBox1(form)->currentRow() != p.log().itemIndex())
        return QStringLiteral("ListBox1 selects line %1, the log %2")
            .arg(ListBox1(form)->currentRow())
            .arg(p.log().itemIndex());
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
        wrong = QString::fromStdString(puzzleFault(p, solved));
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
