/*
 * Gives the form's controls the names and descriptions that a screen reader speaks. One function
 * sets the fixed texts; the other rebuilds the changing ones from the grids and the puzzle, and
 * can be called after any change because equal texts are not set again.
 */
#include "FormAccessibility.h"

#include "PuzzleTexts.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>

namespace {

// Qt tells the screen reader of every new description, even an equal one.
void describe(QWidget *control, const QString &text)
{
    if (control->accessibleDescription() != text)
        control->setAccessibleDescription(text);
}

} // namespace

void nameControls(TForm1 &form)
{
    form.Memo1->setAccessibleName(TForm1::tr("Instructions"));
    form.SolveBtn->setAccessibleDescription(
        TForm1::tr("The program ranks the players itself and logs its matches"));
    form.RestartBtn->setAccessibleDescription(
        TForm1::tr("Clears this attempt; the players keep their order"));
    form.NewBtn->setAccessibleDescription(
        TForm1::tr("Draws a new order of the players and starts again"));
    form.ListBox1->setAccessibleName(TForm1::tr("Match log"));
    form.PlayerGrid1->setAccessibleName(TForm1::tr("Player #1"));
    form.PlayerGrid2->setAccessibleName(TForm1::tr("Player #2"));
    // The buddy links the label to its grid, both for accessibility and for the label's mnemonic
    // key.
    form.Label4->setBuddy(form.PlayerGrid1);
    form.Label5->setBuddy(form.PlayerGrid2);
    for (int r = 0; r < Board::Rows; ++r)
        form.boardGrids()[r]->setAccessibleName(
            TForm1::tr("Known ranks row %1").arg(PuzzleTexts::number(r + 1)));
    form.MatchLbl->setAccessibleName(TForm1::tr("Matches played"));
    form.StatusBar1->setAccessibleName(TForm1::tr("Credits"));
}

void describeState(TForm1 &form)
{
    for (int row : {1, 2}) {
        StringGrid *grid = row == 1 ? form.PlayerGrid1 : form.PlayerGrid2;
        // The pick is a column of this row's grid, or negative when nothing is picked, so it must
        // be checked before it is used as an index.
        const int pick = form.puzzle().pick(row);
        describe(grid,
            TForm1::tr("Current: %1. Picked: %2")
                .arg(grid->Cells(grid->Col(), 0),
                    pick < 0 ? TForm1::tr("none") : grid->Cells(pick, 0)));
    }
    const auto grids = form.boardGrids();
    for (int r = 0; r < Board::Rows; ++r) {
        QStringList chain;
        for (int c = 0; c < grids[r]->ColCount(); ++c) {
            const QString cell = grids[r]->Cells(c, 0);
            // Blank cells are left out, so cells "A", "" and "C" in the first row read as "Row 1:
            // A, C"; a row of blanks reads as "empty".
            if (!cell.trimmed().isEmpty())
                chain << cell;
        }
        describe(grids[r],
            TForm1::tr("Row %1: %2")
                .arg(PuzzleTexts::number(r + 1),
                    chain.isEmpty() ? TForm1::tr("empty") : chain.join(QStringLiteral(", "))));
    }
    // A label's accessible text is its name only, so the count goes here.
    describe(form.MatchLbl, form.MatchLbl->text());
}
