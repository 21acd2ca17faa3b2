#pragma once

// Files of records for the tests: lines a game writes, and the bytes of a file.

#include "GameRecord.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

// The header written now, and the one of 1.1.0, which it begins with.
inline const QByteArray RecordHeader
    = QByteArray(GameRecord::WrittenHeader.data(), qsizetype(GameRecord::WrittenHeader.size()));
inline const QByteArray OldRecordHeader
    = QByteArray(GameRecord::Header.data(), qsizetype(GameRecord::Header.size()));
// Lines as 1.1.0 wrote them.
inline const QByteArray Finished1 = "2026-05-01T10:20:00Z\t15\t16\tminimum";
inline const QByteArray GivenUp1 = "2026-05-02T08:00:00Z\t3\t14\tgiven-up";

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file's lines, without the empty one after its final newline.
inline QList<QByteArray> linesOf(const QString &path)
{
    QList<QByteArray> lines = contents(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline GameRecord givenUp(int matches)
{
    return GameRecord {{}, matches, 14, Outcome::GivenUp};
}
