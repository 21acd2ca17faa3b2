#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

// The desktop's usual keys for a game, on `window`: Ctrl+N clicks `newPlayers`,
// F5 clicks `startOver`, Ctrl+Q closes the window and H calls `hint`. Each
// button's tooltip names its key.
void addGameShortcuts(QWidget *window, QAbstractButton *newPlayers, QAbstractButton *startOver,
    const std::function<void()> &hint);
// D and Shift+D call `toggle`, which opens or closes the "Known results" window.
void addKnownResultsShortcut(QWidget *window, const std::function<void()> &toggle);
