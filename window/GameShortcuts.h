#pragma once

#include <QKeySequence>

#include <functional>

class QAbstractButton;
class QWidget;

// The desktop's usual keys for a game, on `window`: Ctrl+N clicks `newPlayers`,
// F5 clicks `startOver`, Ctrl+Q closes the window and H calls `hint`. Each
// button's tooltip names its key.
void addGameShortcuts(QWidget *window, QAbstractButton *newPlayers, QAbstractButton *startOver,
    const std::function<void()> &hint);

// The key that closes the window, and so ends the program.
inline QKeySequence quitKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Q);
}
