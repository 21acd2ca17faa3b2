#include "FormRecords.h"

#include "Puzzle.h"
#include "StatisticsWindow.h"

#include <utility>

FormRecords::FormRecords(QWidget &window, Puzzle &puzzle, std::function<void(const QString &)> tell)
    : m_window(window), m_tell(std::move(tell))
{
    puzzle.setOnGameEnded([this](const GameRecord &game) { m_note = m_recorder.record(game); });
}

void FormRecords::handlerDone()
{
    if (m_note.isEmpty())
        return;
    m_tell(std::exchange(m_note, QString()));
    if (m_statistics && m_statistics->isVisible())
        m_statistics->refresh();
}

void FormRecords::showStatistics()
{
    if (!m_statistics)
        m_statistics = new StatisticsWindow(m_recorder, &m_window);
    else
        m_statistics->refresh();
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
    if (const QString note = m_recorder.takeNote(); !note.isEmpty())
        m_tell(note);
}
