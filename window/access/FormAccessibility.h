#pragma once

#include "Players.h"

#include <QCoreApplication>
#include <QString>

#include <array>

class Announcer;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class Puzzle;
class StringGrid;

// What a screen reader says of the form's controls. Labels and buttons go by
// their captions (the counter by its number); the rest are named here once.
// The descriptions that follow the puzzle (each player row's current cell and
// pick, and of its cells those whose match against the other row's pick would
// teach nothing; each board row's chain) are brought up to date by
// describeState(), which also announces each match played: its log line and
// the new count, heard wherever the reader is, its focus left with the keys.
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
        QWidget *window = nullptr; // where the announcements live
    };

    // Names the controls.
    explicit FormAccessibility(const Controls &controls);

    void describeState(const Puzzle &puzzle);
    // Has a screen reader speak `text` at once, wherever its focus is.
    void announce(const QString &text);
    // Tells that the "Known results" window opened or closed, as the keys
    // stay in the game.
    void knownResultsShown(bool shown);

private:
    Controls m_controls;
    Announcer *m_announcer = nullptr;
    int m_announcedCount = 0; // the match count last announced
};
