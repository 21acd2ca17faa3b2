#include "FormAccessibility.h"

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
    form.Memo1->setAccessibleName(QStringLiteral("Instructions"));
    form.SolveBtn->setAccessibleDescription(
        QStringLiteral("The program ranks the players itself and logs its matches"));
    form.RestartBtn->setAccessibleDescription(
        QStringLiteral("Clears this attempt; the players keep their order"));
    form.NewBtn->setAccessibleDescription(
        QStringLiteral("Draws a new order of the players and starts again"));
    form.ListBox1->setAccessibleName(QStringLiteral("Match log"));
    form.PlayerGrid1->setAccessibleName(QStringLiteral("Player #1"));
    form.PlayerGrid2->setAccessibleName(QStringLiteral("Player #2"));
    form.Label4->setBuddy(form.PlayerGrid1);
    form.Label5->setBuddy(form.PlayerGrid2);
    for (int r = 0; r < Board::Rows; ++r)
        form.boardGrids()[r]->setAccessibleName(QStringLiteral("Known ranks row %1").arg(r + 1));
    form.MatchLbl->setAccessibleName(QStringLiteral("Matches played"));
    form.StatusBar1->setAccessibleName(QStringLiteral("Credits"));
}

void describeState(TForm1 &form)
{
    for (int row : {1, 2}) {
        StringGrid *grid = row == 1 ? form.PlayerGrid1 : form.PlayerGrid2;
        const int pick = form.puzzle().pick(row);
        describe(grid,
            QStringLiteral("Current: %1. Picked: %2")
                .arg(grid->Cells(grid->Col(), 0),
                    pick < 0 ? QStringLiteral("none") : grid->Cells(pick, 0)));
    }
    const auto grids = form.boardGrids();
    for (int r = 0; r < Board::Rows; ++r) {
        QStringList chain;
        for (int c = 0; c < grids[r]->ColCount(); ++c) {
            const QString cell = grids[r]->Cells(c, 0);
            if (!cell.trimmed().isEmpty())
                chain << cell;
        }
        describe(grids[r],
            QStringLiteral("Row %1: %2")
                .arg(r + 1)
                .arg(chain.isEmpty() ? QStringLiteral("empty") : chain.join(QStringLiteral(", "))));
    }
    // A label's accessible text is its name only, so the count goes here, with
    // the log's new line: a reader hears the match's result where it is, and
    // the focus stays with the keyboard.
    const QListWidgetItem *line = form.ListBox1->currentItem();
    describe(form.MatchLbl,
        line ? QStringLiteral("%1. %2").arg(form.MatchLbl->text(), line->text())
             : form.MatchLbl->text());
}
