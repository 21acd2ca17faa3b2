#pragma once

// The child processes the records file tests start: each runs one mode of the
// program's own calls on the records in a folder, and prints what it got.

#include "FileLock.h"
#include "GameRecord.h"
#include "RecordFile.h"
#include "RecordFiles.h"
#include "RecordReader.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include <sys/mount.h>
#include <unistd.h>

// Writes a file from a child process, where QTest's checks do not run.
inline bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline void print(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

// The processes the tests start: the program's own calls, one per mode.
inline int child(const QStringList &args)
{
    const QString mode = args.value(0);
    const QString folder = args.value(1);
    const RecordFile file(folder);
    if (mode == QLatin1String("append")) {
        // `count` records (without end for -1) whose match count names the writer.
        for (int i = 0, count = args.value(3).toInt(); count < 0 || i < count; ++i) {
            GameRecord record = givenUp(args.value(2).toInt());
            if (!file.append(record).isEmpty())
                return 1;
        }
        return 0;
    }
    if (mode == QLatin1String("once")) {
        GameRecord record = givenUp(3);
        print(file.append(record));
        return 0;
    }
    if (mode == QLatin1String("repair")) {
        print(file.setAside().error);
        return 0;
    }
    if (mode == QLatin1String("repairs")) {
        // Round after round: a file with one damaged line, named by its round, repaired.
        for (int round = 0;; ++round) {
            const QByteArray damaged = "damaged " + QByteArray::number(round) + '\n';
            if (!put(file.path() + ".new", RecordHeader + '\n' + Finished1 + '\n' + damaged)
                || ::rename(QFile::encodeName(file.path() + ".new").constData(),
                       QFile::encodeName(file.path()).constData())
                    != 0)
                return 1;
            if (!file.setAside().error.isEmpty())
                return 1;
        }
    }
    if (mode == QLatin1String("hold")) {
        const FileLock lock(file.lockPath(), 0);
        print(lock.locked() ? QStringLiteral("locked") : lock.error());
        ::pause();
        return 0;
    }
    if (mode == QLatin1String("read")) {
        // Reads on the disk as the shim makes it, then once it is well again:
        // after each, the error, then the records, games given up and damaged lines.
        RecordReader reader(file.path());
        for (int round = 0; round < 2; ++round) {
            print(reader.update());
            const RecordFigures figures = reader.figures();
            print(QStringLiteral("%1 %2 %3")
                      .arg(figures.finished + figures.givenUp)
                      .arg(figures.givenUp)
                      .arg(reader.damaged()));
            ::unsetenv("QUILLORY_SHIM_FAIL_READ");
        }
        return 0;
    }
    if (mode == QLatin1String("full")) {
        // On a disk of its own, 64 KiB, full: a record, then a repair.
        if (::mount("none", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
            return 77;
        // A file that fills its last block: the next line needs one more.
        QByteArray records = RecordHeader + '\n' + Finished1 + "\ngarbage\n";
        records += QByteArray(4096 - records.size(), '\n');
        if (!put(file.path(), records))
            return 1;
        QFile filler(folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return 1;
        for (const QByteArray block(4096, 'x'); filler.write(block) == block.size();) { }
        filler.close();
        GameRecord record = givenUp(3);
        print(file.append(record));
        print(file.setAside().error);
        return 0;
    }
    return 2;
}
