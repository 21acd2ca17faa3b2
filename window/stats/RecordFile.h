#pragma once

#include "GameRecord.h"

#include <QString>

#include <vector>

// The records on disk: games.tsv in a folder of its own, a header line and
// then one line per game, oldest first. Every change happens under a lock file
// beside it (games.tsv.lock, an flock() the system drops when its holder
// dies), so that instances of the program take turns. A record is one
// write() of a whole line to a file opened for appending, undone if it went
// short; a repair rewrites the file whole (write a copy, then rename it over).
// Damaged lines are appended to games.tsv.damaged before the repaired file
// replaces the old one, so no line is ever lost.
class RecordFile
{
public:
    // The folder under the user's data folder (XDG_DATA_HOME, or ~/.local/share).
    static QString defaultFolder();

    explicit RecordFile(const QString &folder = defaultFolder());

    QString path() const;
    QString damagedPath() const;
    QString lockPath() const;

    struct Contents
    {
        std::vector<GameRecord> records;
        int damaged = 0; // lines that were no record
        QString error; // why the damaged lines could not be set aside, or why nothing could be read
    };
    // The good records. Damaged lines (and a missing header or final newline)
    // are repaired: the lines go to damagedPath(), the file keeps the rest.
    Contents read() const;
    // Appends `record` whole or not at all; returns why not, or an empty string.
    QString append(const GameRecord &record) const;
    // Renames the file to games-YYYYMMDD-HHMMSS.tsv beside it (its local time
    // now); returns why not, or an empty string, and the new path in `movedTo`.
    QString moveAside(QString *movedTo = nullptr) const;

private:
    QString m_folder;
};
