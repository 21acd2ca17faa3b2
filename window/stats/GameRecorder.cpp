/*
 * Keeps file work in jobs posted to m_writing and m_reading, whose results come back through
 * answer() to the object's own thread, where the members for figures and notes change. A game goes
 * from record() to appended(), waits in m_kept for a read, and is told by readDone(). Damage found
 * by a read starts a repair, which ends in another read.
 */
#include "GameRecorder.h"

#include "RecordTexts.h"

#include <QFileInfo>
#include <QMetaObject>

#include <cstdio>
#include <utility>

GameRecorder::GameRecorder(const RecordFile &file, QObject *parent)
    : QObject(parent), m_file(file), m_reader(file.path())
{ }

GameRecorder::~GameRecorder() = default;

template<class F> void GameRecorder::answer(F done)
{
    // Queued, so it runs later from this object's event loop, and not at all if the object is gone
    // by then.
    QMetaObject::invokeMethod(this, std::move(done), Qt::QueuedConnection);
}

void GameRecorder::record(const GameRecord &game)
{
    // The job holds its own copy, as the caller's game may not outlive the call.
    m_writing.post([this, record = game]() mutable {
        const QString why = m_file.append(record);
        answer([this, record, why] { appended(record, why); });
    });
}

void GameRecorder::refresh()
{
    m_reading.post([this] {
        Read read;
        read.error = m_reader.update(&m_reading.stopping());
        // A read cut short sends no answer, so half-read figures never replace the last ones.
        if (m_reading.stopping())
            return;
        read.figures = m_reader.figures();
        read.damaged = m_reader.damaged();
        answer([this, read] { readDone(read); });
    });
}

void GameRecorder::moveAside()
{
    m_writing.post([this] {
        const QString why = m_file.moveAside();
        answer([this, why] {
            emit movedAside(why);
            refresh();
        });
    });
}

void GameRecorder::appended(const GameRecord &game, const QString &why)
{
    if (!why.isEmpty()) {
        const QString damage = takeNote();
        const QString text = RecordTexts::notKept(game, why);
        emit recorded(damage.isEmpty() ? text : text + QStringLiteral("  ") + damage);
        return;
    }
    // Told once the figures count it, with the games other instances added meanwhile.
    m_kept.push_back(game);
    refresh();
}

void GameRecorder::readDone(const Read &read)
{
    m_hasRead = true;
    m_figures = read.figures;
    m_readError = read.error;
    // Posts one repair for the same damage: with 2 handled, another read that finds 2 posts
    // nothing, but one that finds 3 does.
    if (read.damaged > m_damageHandled) {
        m_damageHandled = read.damaged;
        m_writing.post([this, damaged = read.damaged] {
            const RecordFile::Repair repair = m_file.setAside();
            answer([this, repair, damaged] { repaired(repair, damaged); });
        });
    }
    // The list is emptied before the signals go out, so a slot that leads back here cannot have a
    // game told twice. A waiting damage note goes with the first game only, since takeNote()
    // clears it.
    for (const GameRecord &game : std::exchange(m_kept, {})) {
        const QString text = m_readError.isEmpty() ? RecordTexts::kept(game, m_figures)
                                                   : RecordTexts::keptUnread(game, m_readError);
        const QString damage = takeNote();
        emit recorded(damage.isEmpty() ? text : text + QStringLiteral("  ") + damage);
    }
    // Comes after the games, so a listener that calls takeNote() gets only what no game has
    // carried.
    emit figuresChanged();
}

void GameRecorder::repaired(const RecordFile::Repair &repair, int damaged)
{
    if (repair.error.isEmpty() && repair.setAside > 0) {
        // The file is whole again: damage found later is new.
        m_damageHandled = 0;
        note(RecordTexts::damageSetAside(repair.setAside, QFileInfo(m_file.path()).fileName(),
            QFileInfo(m_file.damagedPath()).fileName()));
        refresh();
    } else if (!repair.error.isEmpty()) {
        // m_damageHandled stays, so the failed repair is not tried again at each read.
        note(RecordTexts::damageSkipped(damaged, repair.error));
    }
}

void GameRecorder::note(const QString &text)
{
    std::fprintf(stderr, "quillory: %s\n", qPrintable(text));
    m_pendingNote = m_pendingNote.isEmpty() ? text : m_pendingNote + QStringLiteral("  ") + text;
}

QString GameRecorder::takeNote()
{
    return std::exchange(m_pendingNote, QString());
}
