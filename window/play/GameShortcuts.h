#pragma once

#include <QKeySequence>

#include <functional>

class QAbstractButton;
class QWidget;

// The desktop's usual keys for a game, on `window`: Ctrl+N clicks `newPlayers`,
// F5 clicks `startOver`, Ctrl+Q closes the window, H or Shift+H calls `hint`
// and Ctrl+H `scores`. Each button's tooltip names its key.
void addGameShortcuts(QWidget *window, QAbstractButton *newPlayers, QAbstractButton *startOver,
    const std::function<void()> &hint, const std::function<void()> &scores);
// D and Shift+D call `toggle`, which opens or closes the "Known results" window.
void addKnownResultsShortcut(QWidget *window, const std::function<void()> &toggle);
// F1 calls `help`, which opens the "How to play" window.
void addHelpShortcut(QWidget *window, const std::function<void()> &help);
// Escape calls `clear`, which takes back the current picks, while `window`
// itself is the active window (elsewhere Escape closes the box or window).
void addClearPicksShortcut(QWidget *window, const std::function<void()> &clear);
// R and Shift+R call `review`, which opens the "Review" window.
void addReviewShortcut(QWidget *window, const std::function<void()> &review);

// The key that closes the window, and so ends the program.
inline QKeySequence quitKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Q);
}
