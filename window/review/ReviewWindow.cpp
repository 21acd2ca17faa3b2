/*
 * Shows one game's review as a summary, a table and a chart, all filled by showReview() from a
 * single GameReview so that they agree. showLastGame() and showGame() fill the window and then
 * bring it up, while follow() refills it only when the puzzle's last game has changed. m_game is
 * the game on show and m_lastEnded the puzzle's last game as last seen; they differ while a record
 * is on show.
 */
#include "ReviewWindow.h"

#include "Beside.h"
#include "Puzzle.h"
#include "PuzzleTexts.h"
#include "ReviewChart.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

ReviewWindow::ReviewWindow(QWidget *mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("Review"));
    setWindowTitle(tr("Review"));
    auto *layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("ReviewSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);

    m_table = new QTableWidget(0, Columns, this);
    m_table->setObjectName(QStringLiteral("ReviewTable"));
    m_table->setAccessibleName(tr("Matches of the game"));
    m_table->setHorizontalHeaderLabels(
        {tr("Match"), tr("Result"), tr("Rankings left"), tr("Best play needs"), tr("Judgement")});
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table; the arrows move through it.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    // The table gets three parts of the stretch to the chart's two; the summary and the buttons
    // have none.
    layout->addWidget(m_table, 3);

    m_chart = new ReviewChart(this);
    layout->addWidget(m_chart, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected(). Closing then runs
    // through done() as Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(580, 600);
}

bool ReviewWindow::showLastGame(const Puzzle &puzzle, const QRect &board)
{
    if (!puzzle.lastGame())
        return false;
    // Noted here too, so that a later follow() finds no change and does not fill the window again.
    m_lastEnded = puzzle.lastGame();
    showReview(*m_lastEnded);
    bringUp(board);
    return true;
}

void ReviewWindow::showGame(const PlayedGame &game, const QRect &board)
{
    // m_lastEnded stays as it is: the record is not the puzzle's last game, and follow() must
    // still notice the next one that ends.
    showReview(game);
    bringUp(board);
}

void ReviewWindow::bringUp(const QRect &board)
{
    // A window already open stays where the player has put it.
    if (!isVisible())
        placeBeside(board);
    show();
    raise();
    activateWindow();
    m_table->setFocus(Qt::OtherFocusReason);
}

void ReviewWindow::done(int result)
{
    // Asked before QDialog::done() hides the window, after which it would no longer be active. If
    // the player was working in another window, the main window must not take the keys from it.
    const bool active = isActiveWindow();
    QDialog::done(result);
    // Even where no window manager hands them back.
    if (active && parentWidget() && parentWidget()->isVisible())
        parentWidget()->activateWindow();
}

void ReviewWindow::follow(const Puzzle &puzzle)
{
    // Only a game that has just ended: one of the records stays on show until then.
    if (puzzle.lastGame() == m_lastEnded)
        return;
    // Kept up to date even while the window is hidden, so that opening it on a record later does
    // not make an old ending look new.
    m_lastEnded = puzzle.lastGame();
    if (isVisible() && m_lastEnded)
        showReview(*m_lastEnded);
}

void ReviewWindow::showReview(const PlayedGame &game)
{
    m_game = game;
    const GameReview review(game.matches);
    m_summary->setText(PuzzleTexts::reviewSummary(review));
    // Deletes the old items; the table owns each one given to setItem().
    m_table->clearContents();
    m_table->setRowCount(int(review.rows().size()));
    std::vector<int> orders;
    for (const GameReview::Row &row : review.rows()) {
        // Matches count from 1 and table rows from 0: match 1 goes into row 0.
        const int r = row.number - 1;
        // In the order of the Column enum, whose last value, Columns, is the number of cells.
        const QString cells[Columns] = {PuzzleTexts::number(row.number),
            PuzzleTexts::matchResult(row.match), PuzzleTexts::number(row.orders),
            PuzzleTexts::number(row.worstCase), PuzzleTexts::judgement(row)};
        for (int c = 0; c < Columns; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c == Number || c == Orders || c == WorstCase)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }
        orders.push_back(row.orders);
    }
    // Puts the keyboard and a screen reader on the first match, whatever row was current in the
    // game shown before.
    m_table->setCurrentCell(0, 0);
    m_chart->setGame(orders, review.bestPlay());
}

void ReviewWindow::placeBeside(const QRect &board)
{
    // Beside the main window as the Known results window goes, clear of it.
    if (const QWidget *main = parentWidget())
        ::placeBeside(this, main, board);
}
