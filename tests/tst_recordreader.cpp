// Reading the records file: every line a reader may meet, and reading only what
// is new since the last read. Real files in a temporary folder.
#include "PermissionsObeyed.h"
#include "RecordFile.h"
#include "RecordFiles.h"
#include "RecordReader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// The tests write the bytes of the file directly or through RecordFile, call update() for its
// error text, then compare figures() and damaged(). A slot ending in _data fills the table for the
// slot of the same name, whose body then runs once for each row.
class TestRecordReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lines_data();
    void lines();
    void nothingToRead_data();
    void nothingToRead();
    void readsWhatIsNew();
    void startsAgainWhenTheFileChanges_data();
    void startsAgainWhenTheFileChanges();
    void lastLineWithoutNewline();

private:
    // Held by pointer so that init() can replace it: assigning a new folder destroys the old one,
    // and QTemporaryDir deletes its contents with it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_path;
};

// QTest calls this before each test function and again before each row of a table, so no row sees
// files that another left. The folder exists afterwards but the records file does not, which the
// "no file" row relies on.
void TestRecordReader::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("quillory"));
    QVERIFY(QDir().mkpath(m_folder));
    m_path = RecordFile(m_folder).path();
}

// Each row gives the raw bytes of a file and the three counts expected from it. A damaged line
// costs one in the last column, and the lines after it must still be counted.
void TestRecordReader::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("givenUp");
    QTest::addColumn<int>("damaged");
    const QByteArray h = RecordHeader + '\n';
    const QByteArray f = Finished1 + '\n';
    const QByteArray g = GivenUp1 + '\n';
    QTest::newRow("sound") << h + f + g << 1 << 1 << 0;
    QTest::newRow("empty file") << QByteArray() << 0 << 0 << 0;
    QTest::newRow("header only") << h << 0 << 0 << 0;
    QTest::newRow("times to the microsecond")
        << h + "2026-05-01T10:20:00.123456Z\t15\t16\tminimum\n"
        << 1 << 0 << 0;
    // A file edited on another system.
    QByteArray crlf = RecordHeader + "\r\n";
    for (int i = 0; i < 20; ++i)
        crlf += Finished1 + "\r\n";
    QTest::newRow("CRLF") << crlf << 20 << 0 << 0;
    // The mark stands before the first line's text, so unless it is skipped, the header here, or
    // the record in the next row, would be judged damaged.
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + h + f << 1 << 0 << 0;
    QTest::newRow("byte order mark without header") << "\xEF\xBB\xBF" + f << 1 << 0 << 0;
    // A later version's lines: columns after the game, and a header naming them.
    QTest::newRow("later columns")
        << RecordHeader + "\tmore\n" + Finished1 + "\t1\t0\tHGFEDCBA\tHG GF FE ED DC CB BA\tx\n"
        << 1 << 0 << 0;
    QTest::newRow("lines of 1.1.0") << OldRecordHeader + '\n' + f << 1 << 0 << 0;
    QTest::newRow("an empty later column") << h + Finished1 + "\t1\t0\t\n" << 1 << 0 << 0;
    QTest::newRow("an attempt that is no count") << h + Finished1 + "\tx\n" << 0 << 0 << 1;
    QTest::newRow("blank lines") << h + "\n\n" + f + "\r\n" << 1 << 0 << 0;
    QTest::newRow("garbage") << h + f + "garbage \x01\xff\n" + g << 1 << 1 << 1;
    // The length is given explicitly because the bytes are zeros. The thirty NULs are one damaged
    // line, and reading must go on past them to the record behind.
    QTest::newRow("NUL bytes") << h + QByteArray(30, '\0') + '\n' + f << 1 << 0 << 1;
    QTest::newRow("a header of its own") << "#\n" + f << 1 << 0 << 1;
    // A plausible-looking line with an impossible count costs its line, no more.
    QTest::newRow("999,999,999 matches")
        << h + "2026-05-01T10:20:00Z\t999999999\t16\tover-goal\n" + f << 1 << 0 << 1;
    // 1 << 20 is 1,048,576 bytes without a newline. They count as one damaged line however many
    // pieces they are read in, and the record behind them still counts.
    QTest::newRow("a megabyte of one line")
        << h + QByteArray(1 << 20, 'x') + '\n' + f << 1 << 0 << 1;
    // The counterpart of the row above: the tab after the hints closes the sixth field, so the
    // line is a record whatever its length beyond that.
    QTest::newRow("a long line after a record's fields") << h + Finished1 + "\t1\t0\t"
            + QByteArray(1 << 20, 'x') + '\n' << 1 << 0 << 0;
    // A CR is dropped at the end of a line, as in the CRLF row, but here it belongs to the match
    // count, which is then no number.
    QTest::newRow("CR inside a line") << h + "2026-05-01T10:20:00Z\t15\r\t16\tminimum\n"
                                      << 0 << 0 << 1;
}

void TestRecordReader::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, finished);
    QFETCH(int, givenUp);
    QFETCH(int, damaged);
    writeFile(m_path, bytes);
    RecordReader reader(m_path);
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().finished, finished);
    QCOMPARE(reader.figures().givenUp, givenUp);
    QCOMPARE(reader.damaged(), damaged);
    // It only reads.
    QCOMPARE(contents(m_path), bytes);
    QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList {QStringLiteral("games.tsv")});
}

// A file or folder that is not there means no games yet and gives no error. Something else in its
// place, or a file that may not be read, must be reported.
void TestRecordReader::nothingToRead_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason"); // empty: no records, no error
    QTest::newRow("no file") << "none" << QString();
    QTest::newRow("no folder") << "no folder" << QString();
    QTest::newRow("a file where the folder should be") << "file"
                                                       << "is not a folder";
    QTest::newRow("a folder where the file should be") << "folder"
                                                       << "is not a plain file";
    QTest::newRow("a FIFO where the file should be") << "fifo"
                                                     << "is not a plain file";
    QTest::newRow("write-only") << "write-only" << QString::fromLocal8Bit(std::strerror(EACCES));
}

void TestRecordReader::nothingToRead()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);
    QString path = m_path;
    if (what == QLatin1String("no folder")) {
        path = m_dir->filePath(QStringLiteral("elsewhere/games.tsv"));
    } else if (what == QLatin1String("file")) {
        // init() has already made the folder, so it has to go before a plain file can take its
        // name.
        QVERIFY(QDir(m_folder).removeRecursively());
        writeFile(m_folder, "not a folder\n");
    } else if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(m_path));
    } else if (what == QLatin1String("fifo")) {
        // Opening a FIFO for reading normally waits for a writer, and none comes here. A reader
        // that did not avoid that wait would hang this test instead of failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0644), 0);
    } else if (what == QLatin1String("write-only")) {
        writeFile(m_path, RecordHeader + '\n' + Finished1 + '\n');
        QVERIFY(QFile::setPermissions(m_path, QFile::WriteOwner));
    }
    const PermissionsObeyed obeyed;
    RecordReader reader(path);
    const QString why = reader.update();
    // An expected error must give the reason and also name the place: "quillory" is the folder's
    // name, so it appears in a message that quotes the path.
    if (reason.isEmpty())
        QCOMPARE(why, QString());
    else
        QVERIFY2(why.contains(reason) && why.contains(QLatin1String("quillory")), qPrintable(why));
    // Holds for the write-only row too, whose file does contain a finished game.
    QCOMPARE(reader.figures().finished, 0);
    QVERIFY(!QFileInfo::exists(m_path + QStringLiteral(".lock")));
}

void TestRecordReader::readsWhatIsNew()
{
    const RecordFile file(m_folder);
    RecordReader reader(m_path);
    for (int i = 0; i < 3; ++i) {
        GameRecord game = givenUp(3);
        QCOMPARE(file.append(game), QString());
    }
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().givenUp, 3);

    // An edit well before the end of what was read is not read again: only the
    // new lines are.
    QFile edit(m_path);
    // ReadWrite keeps the existing contents, where WriteOnly alone would empty the file.
    QVERIFY(edit.open(QIODevice::ReadWrite));
    // The header's length plus one for its newline is the offset of the first record's first byte.
    // One byte is overwritten, so the file keeps its size and the later lines keep their places.
    QVERIFY(edit.seek(RecordHeader.size() + 1));
    QCOMPARE(edit.write("X"), 1); // the first record's time
    // QFile buffers what is written; closing puts the edit into the file before the reader looks
    // again.
    edit.close();
    for (int i = 0; i < 3; ++i) {
        GameRecord game = givenUp(4);
        QCOMPARE(file.append(game), QString());
    }
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().givenUp, 6);
    QCOMPARE(reader.damaged(), 0);
    // A reader of its own reads it all.
    RecordReader fresh(m_path);
    QCOMPARE(fresh.update(), QString());
    // Six records were appended and the edit spoilt one, which leaves five and one damaged line.
    // The first reader still says six and none, as it had counted that line before the edit.
    QCOMPARE(fresh.figures().givenUp, 5);
    QCOMPARE(fresh.damaged(), 1);
}

void TestRecordReader::startsAgainWhenTheFileChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("givenUp");
    QTest::newRow("replaced by a rename") << "rename" << 1;
    QTest::newRow("cut short") << "truncate" << 1;
    QTest::newRow("its last line edited") << "edit" << 1;
    QTest::newRow("removed") << "remove" << 0;
}

// The reader first counts two given-up games and a finished one. Each change takes the finished
// game away, so a reader that kept its old figures, or added to them, would fail at the end.
void TestRecordReader::startsAgainWhenTheFileChanges()
{
    QFETCH(QString, change);
    QFETCH(int, givenUp);
    const QByteArray h = RecordHeader + '\n';
    writeFile(m_path, h + GivenUp1 + '\n' + GivenUp1 + '\n' + Finished1 + '\n');
    RecordReader reader(m_path);
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().givenUp, 2);
    const QByteArray one = h + GivenUp1 + '\n';
    if (change == QLatin1String("rename")) {
        // Longer than before, so that only the file's identity tells.
        writeFile(m_path + ".new", one + QByteArray(200, '\n'));
        // The system's rename replaces an existing target in one step; QFile::rename refuses when
        // the target exists.
        QCOMPARE(::rename(QFile::encodeName(m_path + ".new").constData(),
                     QFile::encodeName(m_path).constData()),
            0);
    } else if (change == QLatin1String("truncate")) {
        QVERIFY(QFile::resize(m_path, one.size()));
    } else if (change == QLatin1String("edit")) {
        QByteArray bytes = contents(m_path);
        bytes.replace("minimum", "garbage");
        // Searching for the header together with the record limits the removal to the first
        // given-up line, as GivenUp1 alone would match both.
        bytes.replace(h + GivenUp1 + '\n', h);
        // The newlines added are as many as the bytes just removed, a record and its newline, and
        // "garbage" is as long as "minimum". The size is therefore unchanged, and what differs is
        // the text at the end of what was read.
        writeFile(m_path, bytes + QByteArray(GivenUp1.size() + 1, '\n'));
    } else {
        QVERIFY(QFile::remove(m_path));
    }
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().givenUp, givenUp);
    QCOMPARE(reader.figures().finished, 0);
}

void TestRecordReader::lastLineWithoutNewline()
{
    // A last line that lacks its newline counts as what it is now, and is judged
    // again once it is whole: a record being written is neither lost nor counted twice.
    writeFile(m_path, RecordHeader + '\n' + Finished1);
    RecordReader reader(m_path);
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().finished, 1);
    QCOMPARE(reader.damaged(), 0);
    // The finished line now has its newline, and a torn line follows it. The finished count must
    // stay at 1, although that line was already counted while it lacked its end.
    writeFile(m_path, RecordHeader + '\n' + Finished1 + "\n2026-05-03T09:1");
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().finished, 1);
    QCOMPARE(reader.damaged(), 1);
    writeFile(
        m_path, RecordHeader + '\n' + Finished1 + "\n2026-05-03T09:10:00Z\t3\t14\tgiven-up\n");
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().finished, 1);
    QCOMPARE(reader.figures().givenUp, 1);
    // The torn line counted as damaged at the last update; now that it is complete, that count is
    // taken back and the line becomes a given-up game.
    QCOMPARE(reader.damaged(), 0);
}

QTEST_GUILESS_MAIN(TestRecordReader)
#include "tst_recordreader.moc"
