#pragma once

#include "GameRecorder.h"
#include "PlayedGame.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Puzzle;
class QWidget;
class StatisticsWindow;

// The window's side of the records: hands each game the puzzle ends to the
// recorder the moment it ends (before the verdict box), and what became of it
// to `tell` once the handler that ended it is done and the recorder has said
// (whichever comes last). The records are first read a moment after the
// window's first paint (SettleMs), or at the first game or Ctrl+H before
// then. Opens the Statistics window, at once when the figures are read, else
// as soon as they are. A game its list asks to review goes to reviewAsked().
class FormRecords : public QObject
{
    Q_OBJECT

public:
    static constexpr int SettleMs = 100;

    FormRecords(QWidget &window, Puzzle &puzzle, std::function<void(const QString &)> tell);
    ~FormRecords() override;

    // After each handler that may end a game: tells of it, if it has been kept.
    void handlerDone();
    // Opens the Statistics window, or brings it to the front with the figures of now.
    void showStatistics();

signals:
    void reviewAsked(const PlayedGame &game);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void recorded(const QString &note);
    void openStatistics();

    QWidget &m_window;
    std::function<void(const QString &)> m_tell;
    GameRecorder m_recorder;
    bool m_inHandler = false; // a game ended in the handler still running
    QString m_note; // what became of the game, until the handler is done
    bool m_openWhenRead = false;
    bool m_started = false; // the records read, or being read, at least once
    QPointer<StatisticsWindow> m_statistics;
};
