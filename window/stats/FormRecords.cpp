#include "FormRecords.h"

#include "Puzzle.h"
#include "StatisticsWindow.h"
#include "Translations.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

FormRecords::FormRecords(QWidget &window, Puzzle &puzzle, std::function<void(const QString &)> tell)
    : m_window(window), m_tell(std::move(tell))
{
    puzzle.setOnGameEnded([this](const GameRecord &game) {
        m_inHandler = true;
        m_started = true;
        installEnglishForms();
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
    // The first read, and the plural forms the records' texts need, wait until
    // just after the first paint, so that starting never waits for them; a
    // game or Ctrl+H before then starts them at once.
    if (watched == &m_window && event->type() == QEvent::Paint) {
        m_window.removeEventFilter(this);
        QTimer::singleShot(SettleMs, this, [this] {
            if (std::exchange(m_started, true))
                return;
            installEnglishForms();
            m_recorder.refresh();
        });
    }
    return false;
}

void FormRecords::recorded(const QString &note)
{
    // Notes come in the order the games ended: the newest leads.
    if (m_inHandler)
        m_note = m_note.isEmpty() ? note : note + QStringLiteral("  ") + m_note;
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
    m_started = true;
    installEnglishForms();
    if (m_recorder.hasRead()) {
        openStatistics();
    } else {
        m_openWhenRead = true;
    }
    m_recorder.refresh();
}

void FormRecords::openStatistics()
{
    if (!m_statistics) {
        m_statistics = new StatisticsWindow(m_recorder, &m_window);
        connect(m_statistics, &StatisticsWindow::reviewAsked, this, &FormRecords::reviewAsked);
    }
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
    if (const QString note = m_recorder.takeNote(); !note.isEmpty())
        m_tell(note);
}
