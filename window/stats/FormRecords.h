#pragma once

#include "GameRecorder.h"

#include <QPointer>
#include <QString>

#include <functional>

class Puzzle;
class QWidget;
class StatisticsWindow;

// The window's side of the records: keeps each game the puzzle ends the
// moment it ends (before the verdict box), and hands what became of it to
// `tell` once the handler that ended it is done. Opens the Statistics window.
class FormRecords
{
public:
    FormRecords(QWidget &window, Puzzle &puzzle, std::function<void(const QString &)> tell);

    // After each handler that may end a game: tells of it, if one ended.
    void handlerDone();
    // Opens the Statistics window, or brings it to the front with the figures of now.
    void showStatistics();

private:
    QWidget &m_window;
    std::function<void(const QString &)> m_tell;
    GameRecorder m_recorder;
    QString m_note; // what became of the game that ended, until told
    QPointer<StatisticsWindow> m_statistics;
};
