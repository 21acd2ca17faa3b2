#pragma once

#include "GameRecord.h"

#include <QString>

// The records on disk: games.tsv in a folder of its own, a header line and
// then one line per game, oldest first (RecordLine says what a reader takes
// for a line; RecordReader reads them). Every change happens under a lock file
// beside it (games.tsv.lock, see FileLock), so that instances of the program
// take turns; reading takes no lock, as a record is one write() of a whole
// line to a file opened for appending and a repair replaces the file whole.
// A change is reported done only once it is on disk: the file's data synced,
// and its folder too when a file was created or renamed there. These calls may
// wait for the lock and for the disk: the window makes them on a thread of
// their own (GameRecorder).
class RecordFile
{
public:
    // The folder under the user's data folder: XDG_DATA_HOME when it is an
    // absolute path, as the XDG base directory rules say, else ~/.local/share.
    static QString defaultFolder();

    explicit RecordFile(const QString &folder = defaultFolder());

    QString folder() const { return m_folder; }
    QString path() const;
    QString damagedPath() const;
    QString lockPath() const;

    // Stamps `record` with the time now (UTC, to the microsecond, and later
    // than the file's last record, so that no two lines are ever the same) and
    // appends it whole or not at all, on a line of its own whatever the file
    // ends with. Returns why not, or an empty string.
    QString append(GameRecord &record) const;

    struct Repair
    {
        int setAside = 0; // damaged lines moved to damagedPath()
        QString error; // why they could not be, or an empty string
    };
    // Moves the damaged lines to damagedPath() (appended) and keeps the rest,
    // as they are, in the file. A line is set aside once: the repaired file is
    // written and synced before the lines are appended, and lines the last
    // repair appended but did not get to remove are not appended again.
    Repair setAside() const;

    // Renames the file to games-YYYYMMDD-HHMMSS.tsv beside it (its local time
    // now); returns why not, or an empty string, and the new path in `movedTo`.
    QString moveAside(QString *movedTo = nullptr) const;

private:
    QString m_folder;
};
