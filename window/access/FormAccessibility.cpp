#include "FormAccessibility.h"

#include "Announcer.h"

#include "Puzzle.h"
#include "PuzzleTexts.h"
#include "StringGrid.h"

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

QString opponentText(Opponent opponent)
{
    switch (opponent) {
    case Opponent::Known:
        return QCoreApplication::translate("FormAccessibility", "result known");
    case Opponent::Picked:
        return QCoreApplication::translate("FormAccessibility", "already picked");
    case Opponent::Open:
        break;
    }
    return QString();
}

} // namespace

FormAccessibility::FormAccessibility(const Controls &controls)
    : m_controls(controls), m_announcer(new Announcer(controls.window))
{
    const Controls &c = m_controls;
    c.memo->setAccessibleName(tr("Instructions"));
    c.solve->setAccessibleDescription(
        tr("The program ranks the players itself and logs its matches"));
    c.startOver->setAccessibleDescription(tr("Clears this attempt; the players keep their order"));
    c.newPlayers->setAccessibleDescription(tr("Draws a new order of the players and starts again"));
    c.log->setAccessibleName(tr("Match log"));
    for (int i = 0; i < 2; ++i) {
        c.playerRows[i]->setAccessibleName(tr("Player #%1").arg(PuzzleTexts::number(i + 1)));
        c.playerRowLabels[i]->setBuddy(c.playerRows[i]);
    }
    for (std::size_t r = 0; r < c.boardRows.size(); ++r)
        c.boardRows[r]->setAccessibleName(
            tr("Known ranks row %1").arg(PuzzleTexts::number(int(r) + 1)));
    // Named by its number, as shown: flat review reads "3 Matches".
    c.matchCount->setAccessibleDescription(tr("Matches played"));
    //: The status bar, as a screen reader names it: it shows the credit, a
    //: hint, or how the last game went.
    c.statusBar->setAccessibleName(tr("Hints and results"));
}

void FormAccessibility::describeState(const Puzzle &puzzle)
{
    const Controls &c = m_controls;
    for (int i = 0; i < 2; ++i) {
        StringGrid *grid = c.playerRows[i];
        const int row = i + 1;
        const int pick = puzzle.pick(row);
        describe(grid,
            tr("Current: %1. Picked: %2")
                .arg(grid->Cells(grid->Col(), 0), pick < 0 ? tr("none") : grid->Cells(pick, 0)));
        // Why a cell is dimmed, if it is.
        for (int col = 0; col < Puzzle::Players; ++col)
            grid->setCellDescription(col, 0, opponentText(puzzle.opponent(row, col)));
    }
    for (std::size_t r = 0; r < c.boardRows.size(); ++r) {
        StringGrid *grid = c.boardRows[r];
        QStringList chain;
        for (int col = 0; col < grid->ColCount(); ++col) {
            const QString cell = grid->Cells(col, 0);
            if (!cell.trimmed().isEmpty())
                chain << cell;
        }
        describe(grid,
            tr("Row %1: %2")
                .arg(PuzzleTexts::number(int(r) + 1),
                    chain.isEmpty() ? tr("empty") : chain.join(QStringLiteral(", "))));
    }
    // A match played: the reader hears the log's new line and the count.
    const int count = puzzle.matchCount();
    const auto &entries = puzzle.log().entries();
    if (count > m_announcedCount && !entries.empty()) {
        //: Spoken by a screen reader after each match: the log's new line, then the count.
        announce(tr("%1. Matches played: %2")
                     .arg(PuzzleTexts::logLine(entries.back()), PuzzleTexts::number(count)));
    }
    m_announcedCount = count;
}

void FormAccessibility::announce(const QString &text)
{
    m_announcer->announce(text);
}

void FormAccessibility::knownResultsShown(bool shown)
{
    announce(shown ? tr("Known results opened") : tr("Known results closed"));
}
