#pragma once

#include "Players.h"

#include <QCoreApplication>
#include <QString>

#include <array>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class Puzzle;
class StringGrid;

// What a screen reader says of the form's controls. Labels and buttons go by
// their captions; the rest are named here once. The descriptions that follow
// the puzzle (each player row's current cell and pick, and of its cells those
// whose match against the other row's pick would teach nothing; each board
// row's chain; the match count) are brought up to date by describeState().
class FormAccessibility
{
    Q_DECLARE_TR_FUNCTIONS(FormAccessibility)

public:
    // The controls it names, as the form hands them over.
    struct Controls
    {
        QPlainTextEdit *memo = nullptr;
        QPushButton *solve = nullptr;
        QPushButton *startOver = nullptr;
        QPushButton *newPlayers = nullptr;
        QListWidget *log = nullptr;
        std::array<StringGrid *, 2> playerRows {};
        std::array<QLabel *, 2> playerRowLabels {};
        std::array<StringGrid *, PlayerCount> boardRows {};
        QLabel *matchCount = nullptr;
        QStatusBar *statusBar = nullptr;
    };

    // Names the controls.
    explicit FormAccessibility(const Controls &controls);

    void describeState(const Puzzle &puzzle) const;

private:
    Controls m_controls;
};
