#include "GameRecorder.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdio>
#include <utility>

GameRecorder::GameRecorder(const RecordFile &file) : m_file(file) { }

RecordFile::Contents GameRecorder::read()
{
    RecordFile::Contents contents = m_file.read();
    QString note;
    if (contents.damaged > 0 && contents.error.isEmpty()) {
        note = QStringLiteral("%1 damaged %2 of %3 set aside in %4.")
                   .arg(contents.damaged)
                   .arg(contents.damaged == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
                   .arg(QFileInfo(m_file.path()).fileName(),
                       QFileInfo(m_file.damagedPath()).fileName());
    } else if (contents.damaged > 0) {
        note = QStringLiteral("%1 damaged %2 of the records skipped: %3.")
                   .arg(contents.damaged)
                   .arg(contents.damaged == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
                   .arg(contents.error);
    } else if (!contents.error.isEmpty()) {
        note = QStringLiteral("Records not read: %1.").arg(contents.error);
    }
    if (!note.isEmpty()) {
        std::fprintf(stderr, "quillory: %s\n", qPrintable(note));
        m_pendingNote = note;
    }
    return contents;
}

QString GameRecorder::record(GameRecord game)
{
    game.time = QDateTime::currentDateTimeUtc()
                    .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"))
                    .toStdString();
    QString note;
    if (const QString why = m_file.append(game); !why.isEmpty()) {
        note = QStringLiteral("Game not recorded: %1.").arg(why);
    } else if (game.finished()) {
        // Read back, with the games other instances have added meanwhile.
        note = QString::fromStdString(RecordFigures::of(read().records).gameLine(game));
    }
    const QString damage = takeNote();
    if (damage.isEmpty())
        return note;
    return note.isEmpty() ? damage : note + QStringLiteral("  ") + damage;
}

RecordFigures GameRecorder::figures()
{
    return RecordFigures::of(read().records);
}

QString GameRecorder::takeNote()
{
    return std::exchange(m_pendingNote, QString());
}
