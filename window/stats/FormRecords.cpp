#include "FormRecords.h"

#include "Puzzle.h"
#include "StatisticsWindow.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

FormRecords::FormRecords(QWidget &window, Puzzle &puzzle, std::function<void(const QString &)> tell)
    : m_window(window), m_tell(std::move(tell))
{
    puzzle.setOnGameEnded([this](const GameRecord &game) {
        m_inHandler = true;
        m_recorder.record(game);
    });
    connect(&m_recorder, &GameRecorder::recorded, this, &FormRecords::recorded);
    connect(&m_recorder, &GameRecorder::figuresChanged, this, [this] {
        if (std::exchange(m_openWhenRead, false))
            openStatistics();
    });
    m_window.installEventFilter(this);
}

FormRecords::~FormRecords() = default;

bool FormRecords::eventFilter(QObject *watched, QEvent *event)
{
    // The first read waits for the first paint, so that starting never waits for it.
    if (watched == &m_window && event->type() == QEvent::Paint) {
        m_window.removeEventFilter(this);
        QTimer::singleShot(0, &m_recorder, &GameRecorder::refresh);
    }
    return false;
}

void FormRecords::recorded(const QString &note)
{
    if (m_inHandler)
        m_note = m_note.isEmpty() ? note : m_note + QStringLiteral("  ") + note;
    else
        m_tell(note);
}

void FormRecords::handlerDone()
{
    m_inHandler = false;
    if (!m_note.isEmpty())
        m_tell(std::exchange(m_note, QString()));
}

void FormRecords::showStatistics()
{
    if (m_recorder.hasRead()) {
        openStatistics();
    } else {
        m_openWhenRead = true;
    }
    m_recorder.refresh();
}

void FormRecords::openStatistics()
{
    if (!m_statistics)
        m_statistics = new StatisticsWindow(m_recorder, &m_window);
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
    if (const QString note = m_recorder.takeNote(); !note.isEmpty())
        m_tell(note);
}
