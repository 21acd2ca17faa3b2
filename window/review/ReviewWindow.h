#pragma once

#include "GameReview.h"
#include "PlayedGame.h"

#include <QDialog>
#include <QRect>

#include <optional>

class Puzzle;
class QLabel;
class QTableWidget;
class ReviewChart;

// The "Review" window: the game that ended last, or one of the records, match
// by match against best play (see GameReview). A summary on top, a table with a row per match (its
// number, result, the rankings still possible and best play's worst case after
// it, and its judgement), which a screen reader reads row by row, and a chart
// of the rankings left. It opens beside the main window, as "Known results"
// does, and takes the keys, so that the reader starts on the first row.
class ReviewWindow : public QDialog
{
    Q_OBJECT

public:
    enum Column { Number, Result, Orders, WorstCase, Judgement, Columns };

    explicit ReviewWindow(QWidget *mainWindow);

    // Shows the review of the puzzle's last game and brings the window up;
    // false, and nothing shown, while no game has ended.
    bool showLastGame(const Puzzle &puzzle, const QRect &board);
    // Shows the review of `game`, one the records keep, and brings the window up.
    void showGame(const PlayedGame &game, const QRect &board);
    // After a handler: an open window moves on to a game that has just ended.
    // Called once before the window is first shown, to know the game of then.
    void follow(const Puzzle &puzzle);

    const std::optional<PlayedGame> &game() const { return m_game; }
    QTableWidget *table() const { return m_table; }
    ReviewChart *chart() const { return m_chart; }
    QLabel *summary() const { return m_summary; }

protected:
    // Closing, by Escape, the button or the window's frame, hands the keys back to the game.
    void done(int result) override;

private:
    void showReview(const PlayedGame &game);
    void bringUp(const QRect &board);
    void placeBeside(const QRect &board);

    std::optional<PlayedGame> m_game;
    std::optional<PlayedGame> m_lastEnded; // the puzzle's last game, as last seen
    QLabel *m_summary = nullptr;
    QTableWidget *m_table = nullptr;
    ReviewChart *m_chart = nullptr;
};
