#include "GameRecorder.h"

#include "PuzzleTexts.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdio>
#include <utility>

GameRecorder::GameRecorder(const RecordFile &file) : m_file(file) { }

RecordFile::Contents GameRecorder::read()
{
    RecordFile::Contents contents = m_file.read();
    QString note;
    const QString count = PuzzleTexts::number(contents.damaged);
    const bool one = contents.damaged == 1;
    if (contents.damaged > 0 && contents.error.isEmpty()) {
        const QString from = QFileInfo(m_file.path()).fileName();
        const QString to = QFileInfo(m_file.damagedPath()).fileName();
        note = one ? tr("%1 damaged line of %2 set aside in %3.").arg(count, from, to)
                   : tr("%1 damaged lines of %2 set aside in %3.").arg(count, from, to);
    } else if (contents.damaged > 0) {
        note = one ? tr("%1 damaged line of the records skipped: %2.").arg(count, contents.error)
                   : tr("%1 damaged lines of the records skipped: %2.").arg(count, contents.error);
    } else if (!contents.error.isEmpty()) {
        note = tr("Records not read: %1.").arg(contents.error);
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
        note = tr("Game not recorded: %1.").arg(why);
    } else if (game.finished()) {
        // Read back, with the games other instances have added meanwhile.
        note = PuzzleTexts::gameLine(RecordFigures::of(read().records), game);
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
