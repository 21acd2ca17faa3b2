#pragma once

#include "RecordFigures.h"
#include "RecordFile.h"
#include "RecordReader.h"
#include "RecordWorker.h"

#include <QObject>
#include <QString>

#include <vector>

// Keeps the games the puzzle ends in a RecordFile, keeps the figures of the
// records as they run, and words what became of each game for the status bar.
// The window's thread never touches the file: writes (a game, a repair, a
// reset) run in order on one worker, which may wait for the lock, and reads on
// another, which never waits for one, so that a lock held elsewhere delays
// neither the figures nor the window. Each read takes only what is new since
// the last. Damaged lines a read finds are set aside (the game is the one
// place that does it) and told of once, on stderr at once and in the next note.
class GameRecorder : public QObject
{
    Q_OBJECT

public:
    explicit GameRecorder(const RecordFile &file = RecordFile(), QObject *parent = nullptr);
    // Waits for the games still being written: quitting loses none.
    ~GameRecorder() override;

    // Keeps `game` (its time is stamped as it is written); recorded() follows.
    void record(const GameRecord &game);
    // Reads what is new in the file; figuresChanged() follows.
    void refresh();
    // Renames the file aside (Reset); movedAside() follows, then the figures.
    void moveAside();

    // Whether the file has been read at all yet.
    bool hasRead() const { return m_hasRead; }
    // The figures of the last read, and why it failed (or an empty string).
    const RecordFigures &figures() const { return m_figures; }
    const QString &readError() const { return m_readError; }
    // The note about damaged lines not yet shown, or an empty string.
    QString takeNote();

    const RecordFile &file() const { return m_file; }

signals:
    // What became of a game, for the status bar, with any note not yet shown.
    void recorded(const QString &note);
    void figuresChanged();
    void movedAside(const QString &why);

private:
    struct Read
    {
        RecordFigures figures;
        int damaged = 0;
        QString error;
    };
    void readDone(const Read &read);
    void appended(const GameRecord &game, const QString &why);
    void repaired(const RecordFile::Repair &repair, int damaged);
    void note(const QString &text);
    // Runs `done` on the window's thread, unless this is being destroyed.
    template<class F> void answer(F done);

    RecordFile m_file;
    RecordReader m_reader; // on m_reading's thread alone
    bool m_hasRead = false;
    RecordFigures m_figures;
    QString m_readError;
    std::vector<GameRecord> m_kept; // kept, to be told of once the figures count them
    int m_damageHandled = 0; // damaged lines set aside or told of already
    QString m_pendingNote;
    // Last, so that they end first, while what their tasks use still exists.
    RecordWorker m_writing;
    RecordWorker m_reading;
};
