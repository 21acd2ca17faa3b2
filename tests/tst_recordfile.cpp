// Writing the records file in this process: appends, repairs and resets on
// real files in a temporary folder. Writers in other processes, killed or
// holding the lock, and failing disks are in tst_recordfile_processes.
#include "GameRecord.h"
#include "PermissionsObeyed.h"
#include "RecordFile.h"
#include "RecordFiles.h"
#include "RecordReader.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <string>

class TestRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readBack();
    void stampedAfterTheLastRecord();
    void appendAfterAnyEnding_data();
    void appendAfterAnyEnding();
    void setAside_data();
    void setAside();
    void setAsideKeepsALink();
    void setAsideOnce();
    void writeOnlyFile();
    void defaultFolder_data();
    void defaultFolder();
    void moveAside();
    void moveAsideNumbersWithinASecond_data();
    void moveAsideNumbersWithinASecond();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TestRecordFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("quillory"));
}

void TestRecordFile::readBack()
{
    const RecordFile file(m_folder);
    GameRecord played {{}, 15, 16, Outcome::Minimum};
    GameRecord gaveUp = givenUp(3);
    QCOMPARE(file.append(played), QString());
    QCOMPARE(file.append(gaveUp), QString());
    // Stamped to the microsecond as they were written.
    for (const GameRecord *record : {&played, &gaveUp}) {
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{6}Z$)"))
                     .match(QString::fromStdString(record->time))
                     .hasMatch(),
            record->time.c_str());
        const auto micros = GameRecord::timeValue(record->time);
        QVERIFY(micros);
        QVERIFY(qAbs(*micros / 1000000 - QDateTime::currentSecsSinceEpoch()) < 60);
    }
    QCOMPARE(contents(file.path()),
        RecordHeader + '\n' + played.line().c_str() + '\n' + gaveUp.line().c_str() + '\n');
    RecordReader reader(file.path());
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().finished, 1);
    QCOMPARE(reader.figures().givenUp, 1);
    QCOMPARE(reader.damaged(), 0);
}

void TestRecordFile::stampedAfterTheLastRecord()
{
    // A clock set back: the next record is still later than the last one.
    const RecordFile file(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(file.path(), RecordHeader + '\n' + "2999-12-31T23:59:59.999999Z\t3\t14\tgiven-up\n");
    GameRecord record = givenUp(4);
    QCOMPARE(file.append(record), QString());
    QCOMPARE(record.time, std::string("3000-01-01T00:00:00.000000Z"));
    QCOMPARE(linesOf(file.path()).last(), QByteArray(record.line().c_str()));
}

void TestRecordFile::appendAfterAnyEnding_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("records"); // after the append
    QTest::addColumn<int>("damaged");
    const QByteArray h = RecordHeader + '\n';
    QTest::newRow("no file") << QByteArray() << 1 << 0;
    QTest::newRow("an empty file") << QByteArray("") << 1 << 0;
    QTest::newRow("a whole line") << h + Finished1 + '\n' << 2 << 0;
    // A crash or power cut mid-write, or an editor that ends no line.
    QTest::newRow("a torn line") << h + Finished1 + "\n2026-05-03T09:1" << 2 << 1;
    QTest::newRow("a record without its newline") << h + Finished1 << 2 << 0;
    QTest::newRow("CRLF") << RecordHeader + "\r\n" + Finished1 + "\r\n" << 2 << 0;
}

void TestRecordFile::appendAfterAnyEnding()
{
    // A record always begins on a line of its own, with no read before it.
    QFETCH(QByteArray, before);
    QFETCH(int, records);
    QFETCH(int, damaged);
    const RecordFile file(m_folder);
    if (QTest::currentDataTag() != QLatin1String("no file")) {
        QVERIFY(QDir().mkpath(m_folder));
        writeFile(file.path(), before);
    }
    GameRecord record = givenUp(3);
    QCOMPARE(file.append(record), QString());
    QVERIFY(contents(file.path()).endsWith('\n' + QByteArray(record.line().c_str()) + '\n'));
    QVERIFY(contents(file.path()).startsWith(before));
    RecordReader reader(file.path());
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().finished + reader.figures().givenUp, records);
    QCOMPARE(reader.damaged(), damaged);
}

void TestRecordFile::setAside_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QByteArray>("setAside");
    const QByteArray h = RecordHeader + '\n';
    const QByteArray f = Finished1 + '\n';
    const QByteArray g = GivenUp1 + '\n';
    QTest::newRow("sound") << h + f + g << h + f + g << QByteArray();
    QTest::newRow("sound without header or last newline")
        << f + GivenUp1 << f + GivenUp1 << QByteArray();
    QTest::newRow("garbage") << h + f + "garbage \x01\xff\n" + g << h + f + g
                             << QByteArray("garbage \x01\xff\n");
    QTest::newRow("a torn last line")
        << h + f + g + "2026-05-03T09:1" << h + f + g << QByteArray("2026-05-03T09:1\n");
    QTest::newRow("an impossible count") << h + "2026-05-03T09:10:00Z\t15\t99\tminimum\n"
            + f << h + f << QByteArray("2026-05-03T09:10:00Z\t15\t99\tminimum\n");
    QTest::newRow("another first line") << "#\n" + f << f << QByteArray("#\n");
    QTest::newRow("nothing good") << QByteArray("x\ny\n") << QByteArray() << QByteArray("x\ny\n");
    // Lines are kept as they are: their line ends, a byte order mark, a later version's columns.
    QTest::newRow("kept as they are")
        << "\xEF\xBB\xBF" + RecordHeader + "\r\n" + Finished1 + "\t1\t0\tAB\r\nx\n" + g
        << "\xEF\xBB\xBF" + RecordHeader + "\r\n" + Finished1 + "\t1\t0\tAB\r\n" + g
        << QByteArray("x\n");
    const QByteArray longLine(3 << 20, 'x');
    QTest::newRow("a long line") << h + longLine + '\n' + f << h + f << longLine + '\n';
}

void TestRecordFile::setAside()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, setAside);
    const RecordFile file(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(file.path(), before);
    // Lines set aside before are kept: the file is appended to.
    const QByteArray earlier = "earlier damage\n";
    writeFile(file.damagedPath(), earlier);

    const RecordFile::Repair repair = file.setAside();
    QCOMPARE(repair.error, QString());
    QCOMPARE(repair.setAside, int(setAside.count('\n')));
    QCOMPARE(contents(file.path()), setAside.isEmpty() ? before : after);
    QCOMPARE(contents(file.damagedPath()), earlier + setAside);
    // Once: the next repair finds nothing and changes nothing.
    QCOMPARE(file.setAside().setAside, 0);
    QCOMPARE(contents(file.damagedPath()), earlier + setAside);
    QCOMPARE(QDir(m_folder).entryList(QDir::Files).size(), 3); // no copy left behind
}

void TestRecordFile::setAsideKeepsALink()
{
    // Records kept elsewhere through a link: the file it leads to is repaired.
    const RecordFile file(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    const QString target = m_dir->filePath(QStringLiteral("elsewhere.tsv"));
    writeFile(target, RecordHeader + '\n' + Finished1 + "\nx\n");
    QVERIFY(QFile::link(target, file.path()));
    QCOMPARE(file.setAside().setAside, 1);
    QVERIFY(QFileInfo(file.path()).isSymLink());
    QCOMPARE(contents(target), RecordHeader + '\n' + Finished1 + '\n');
    QCOMPARE(contents(file.damagedPath()), QByteArray("x\n"));
}

void TestRecordFile::setAsideOnce()
{
    const RecordFile file(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    const QByteArray records = RecordHeader + '\n' + Finished1 + "\nx\n";
    writeFile(file.path(), records);
    writeFile(file.damagedPath(), "");
    writeFile(file.lockPath(), "");
    // The file cannot be rewritten (its folder is read-only), but the damaged
    // lines' file can be appended to: nothing goes there, however often it is tried.
    QVERIFY(QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner));
    {
        const PermissionsObeyed obeyed;
        for (int i = 0; i < 3; ++i) {
            const RecordFile::Repair repair = file.setAside();
            QVERIFY2(repair.error.startsWith(QStringLiteral("cannot rewrite ")),
                qPrintable(repair.error));
            QCOMPARE(repair.setAside, 0);
        }
    }
    QVERIFY(
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(contents(file.damagedPath()), QByteArray());
    QCOMPARE(contents(file.path()), records);

    // A repair stopped after it set the lines aside, before it replaced the
    // file: the next one does not set them aside again.
    writeFile(file.damagedPath(), "earlier\nx\n");
    QCOMPARE(file.setAside().setAside, 1);
    QCOMPARE(contents(file.damagedPath()), QByteArray("earlier\nx\n"));
    QCOMPARE(contents(file.path()), RecordHeader + '\n' + Finished1 + '\n');
}

void TestRecordFile::writeOnlyFile()
{
    // A file that can be written but not read takes the game; only reading it fails.
    const RecordFile file(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(file.path(), RecordHeader + '\n' + Finished1);
    QVERIFY(QFile::setPermissions(file.path(), QFile::WriteOwner));
    {
        const PermissionsObeyed obeyed;
        GameRecord record = givenUp(3);
        QCOMPARE(file.append(record), QString());
        RecordReader reader(file.path());
        const QString why = reader.update();
        QVERIFY2(why.contains(QString::fromLocal8Bit(std::strerror(EACCES))), qPrintable(why));
    }
    QVERIFY(QFile::setPermissions(file.path(), QFile::ReadOwner | QFile::WriteOwner));
    RecordReader reader(file.path());
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().finished, 1);
    QCOMPARE(reader.figures().givenUp, 1);
    QCOMPARE(reader.damaged(), 0);
}

void TestRecordFile::defaultFolder_data()
{
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QString>("folder");
    const QString home = QDir::homePath() + QStringLiteral("/.local/share/quillory");
    QTest::newRow("absolute") << QByteArray("/srv/data/") << "/srv/data/quillory";
    QTest::newRow("relative, ignored") << QByteArray("data") << home;
    QTest::newRow("relative with a dot, ignored") << QByteArray("./data") << home;
    QTest::newRow("empty") << QByteArray("") << home;
}

void TestRecordFile::defaultFolder()
{
    QFETCH(QByteArray, dataHome);
    QFETCH(QString, folder);
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome);
    const QString found = RecordFile::defaultFolder();
    qputenv("XDG_DATA_HOME", saved);
    QCOMPARE(found, folder);
}

void TestRecordFile::moveAside()
{
    const RecordFile file(m_folder);
    GameRecord played = givenUp(3);
    QCOMPARE(file.append(played), QString());
    const QByteArray before = contents(file.path());
    QStringList moved;
    for (int i = 0; i < 2; ++i) {
        QString to;
        QCOMPARE(file.moveAside(&to), QString());
        QVERIFY(!QFileInfo::exists(file.path()));
        QCOMPARE(QFileInfo(to).absolutePath(), QFileInfo(file.path()).absolutePath());
        QVERIFY2(QRegularExpression(QStringLiteral("^games-\\d{8}-\\d{6}(-\\d+)?\\.tsv$"))
                     .match(QFileInfo(to).fileName())
                     .hasMatch(),
            qPrintable(to));
        moved << to;
        RecordReader reader(file.path());
        QCOMPARE(reader.update(), QString());
        QCOMPARE(reader.figures().givenUp, 0);
        QCOMPARE(file.append(played), QString());
    }
    QCOMPARE(contents(moved[0]), before);
    QVERIFY(moved[0] != moved[1]); // a second reset keeps the first file
}

void TestRecordFile::moveAsideNumbersWithinASecond_data()
{
    // The files earlier resets of the same second left, and the name the next
    // one takes.
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("next");
    QTest::newRow("one before") << QStringList {"games-%1.tsv"} << "games-%1-2.tsv";
    QTest::newRow("two before") << QStringList {"games-%1.tsv", "games-%1-2.tsv"}
                                << "games-%1-3.tsv";
}

void TestRecordFile::moveAsideNumbersWithinASecond()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, next);
    const RecordFile file(m_folder);
    GameRecord played = givenUp(3);
    QCOMPARE(file.append(played), QString());
    const QByteArray before = contents(file.path());
    // The names are taken for every second of the next minute, whenever the
    // clock turns.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList stamps;
    for (int s = -1; s < 60; ++s) {
        stamps << now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        for (const QString &name : taken)
            writeFile(m_folder + u'/' + name.arg(stamps.last()), "earlier\n");
    }
    QString to;
    QCOMPARE(file.moveAside(&to), QString());
    QCOMPARE(contents(to), before);
    const QString stamp = QFileInfo(to).fileName().mid(6, 15);
    QVERIFY2(stamps.contains(stamp), qPrintable(to));
    QCOMPARE(QFileInfo(to).fileName(), next.arg(stamp));
    for (const QString &name : taken)
        QCOMPARE(contents(m_folder + u'/' + name.arg(stamp)), QByteArray("earlier\n"));
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
