#pragma once

#include "RecordFigures.h"
#include "RecordFile.h"

#include <QCoreApplication>
#include <QString>

// Keeps the games the puzzle ends in a RecordFile and words what became of
// each for the status bar. The file is read only when first needed: when a
// game ends or the figures are asked for. Damaged lines it sets aside are
// reported once, on stderr at once and in the next note.
class GameRecorder
{
    Q_DECLARE_TR_FUNCTIONS(GameRecorder)

public:
    explicit GameRecorder(const RecordFile &file = RecordFile());

    // Stamps `game` with the time now (UTC) and appends it. Returns the note
    // for the status bar: the game line after a finished game, nothing after
    // one given up, or that it was not recorded and why.
    QString record(GameRecord game);
    // The figures of the records on disk now.
    RecordFigures figures();
    // The note about damaged lines not yet shown, or an empty string.
    QString takeNote();

    const RecordFile &file() const { return m_file; }

private:
    RecordFile::Contents read();

    RecordFile m_file;
    QString m_pendingNote;
};
