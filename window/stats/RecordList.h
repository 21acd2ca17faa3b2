#pragma once

#include "GameRecord.h"

#include <QString>

#include <functional>
#include <vector>

// Every game the records file keeps, oldest first, each read whole, for the
// games' list and their reviews. It only reads: no lock, no repair, nothing
// created; damaged lines are left out and counted.
struct RecordList
{
    std::vector<GameRecord> games;
    int damaged = 0;

    // Reads `path`; returns why it cannot be read, or an empty string. No
    // file is no games.
    QString read(const QString &path);
    // Reads `path` a chunk at a time, handing each record to `take` and
    // counting the damaged lines in `damaged`: a long file is never held whole.
    static QString scan(
        const QString &path, const std::function<void(GameRecord &&)> &take, int &damaged);
};
