#include "U_Quillory.h"

#include "Contrast.h"
#include "FormAccessibility.h"
#include "HintPanel.h"
#include "KnownResultsWindow.h"
#include "PuzzleTexts.h"
#include "StringGrid.h"

#include <QFont>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QSignalBlocker>

// What the form shows of the puzzle: the cells as the grids paint them, and
// the controls' texts, brought up to date by mirror().

namespace {

constexpr int LogItemHeight = 14;

} // namespace

void TForm1::PlayerGridDrawCell(
    QObject *Sender, QPainter *Canvas, int ACol, int ARow, const QRect &Rect)
{
    auto *grid = static_cast<StringGrid *>(Sender);
    const int row = grid == PlayerGrid1 ? 1 : 2;
    const bool picked = ACol == m_puzzle.pick(row);
    QFont font = Canvas->font();
    font.setBold(picked);
    Canvas->setFont(font);
    // The pick in the highlight; an opponent that would teach nothing dimmed,
    // in the text colour on its way to the background, still readable.
    const QPalette &colours = grid->palette();
    if (picked) {
        grid->fillCell(Canvas, ACol, ARow, colours.color(QPalette::Highlight));
        Canvas->setPen(colours.color(QPalette::HighlightedText));
    } else if (m_puzzle.opponent(row, ACol) != Opponent::Open) {
        Canvas->setPen(dimmedInk(colours.color(QPalette::Text), colours.color(QPalette::Base)));
    }
    Canvas->drawText(Rect.translated(4, 4), Qt::AlignLeft | Qt::AlignTop, grid->Cells(ACol, ARow));
}

void TForm1::RankGridDrawCell(
    QObject *Sender, QPainter *Canvas, int ACol, int ARow, const QRect &Rect)
{
    auto *grid = static_cast<StringGrid *>(Sender);
    Canvas->fillRect(Rect, Canvas->brush());
    Canvas->drawText(Rect.translated(4, 4), Qt::AlignLeft | Qt::AlignTop, grid->Cells(ACol, ARow));
}

void TForm1::mirror()
{
    // A hint lasts until the next match (or start over, or new players).
    if (m_hintPanel->showsHint() && m_puzzle.matchCount() != m_hintMatches)
        m_hintPanel->clearHint();
    const Board &board = m_puzzle.board();
    for (int r = 0; r < Board::Rows; ++r) {
        for (int c = 0; c < Board::Cols; ++c)
            RankGrids[r]->setCells(c, 0, QString::fromStdString(board.cell(r, c)));
    }
    for (int row : {1, 2}) {
        StringGrid *grid = row == 1 ? PlayerGrid1 : PlayerGrid2;
        for (int c = 0; c < Puzzle::Players; ++c)
            grid->setCells(c, 0, QString::fromStdString(m_puzzle.playerCell(row, c)));
        grid->setSelectedCol(m_puzzle.pick(row));
        grid->update(); // the bold pick may have moved
    }
    const QString count = PuzzleTexts::number(m_puzzle.matchCount());
    if (MatchLbl->text() != count) {
        MatchLbl->setText(count);
        MatchLbl->adjustSize();
    }
    mirrorLog();
    m_accessibility->describeState(m_puzzle);
    m_knownResults->showPuzzle(m_puzzle);
}

void TForm1::mirrorLog()
{
    const MatchLog &log = m_puzzle.log();
    const auto &entries = log.entries();
    bool prefix = ListBox1->count() <= log.count();
    for (int i = 0; prefix && i < ListBox1->count(); ++i)
        prefix = ListBox1->item(i)->text() == PuzzleTexts::logLine(entries[i]);
    const bool changed = !prefix || ListBox1->count() < log.count();
    if (!prefix)
        ListBox1->clear();
    for (int i = ListBox1->count(); i < log.count(); ++i) {
        auto *item = new QListWidgetItem(PuzzleTexts::logLine(entries[i]), ListBox1);
        item->setSizeHint(QSize(0, LogItemHeight));
    }
    // The list lays out its items on a timer; do it now, so that a single pass
    // of painting in the middle of a match shows the new lines.
    if (changed)
        ListBox1->doItemsLayout();
    if (ListBox1->currentRow() != log.itemIndex()) {
        // Qt's list tells a screen reader that the focus went to its new current
        // line even while the focus is elsewhere: then the line becomes current
        // without the list hearing of it, and the list is only repainted.
        const QModelIndex index = ListBox1->model()->index(log.itemIndex(), 0);
        if (ListBox1->hasFocus()) {
            ListBox1->setCurrentIndex(index);
        } else {
            const QSignalBlocker quiet(ListBox1->selectionModel());
            ListBox1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            ListBox1->viewport()->update();
        }
        if (QListWidgetItem *item = ListBox1->currentItem())
            ListBox1->scrollToItem(item);
    }
}
