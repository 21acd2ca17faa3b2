#pragma once

class QAbstractButton;
class QWidget;

// The desktop's usual keys for a game, on `window`: Ctrl+N clicks `newPlayers`,
// F5 clicks `startOver` and Ctrl+Q closes the window. Each button's tooltip
// names its key.
void addGameShortcuts(QWidget *window, QAbstractButton *newPlayers, QAbstractButton *startOver);
