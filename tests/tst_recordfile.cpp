// Writing the records file: appends, repairs and resets on real files in a
// temporary folder, with real processes killed while they write, a real full
// disk, and a preloaded shim (syscall_shim) where only a failing disk shows.
#include "FileLock.h"
#include "GameRecord.h"
#include "PermissionsObeyed.h"
#include "RecordFile.h"
#include "RecordFiles.h"
#include "RecordReader.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes a file from a child process, where QTest's checks do not run.
bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void print(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

// The processes the tests start: the program's own calls, one per mode.
int child(const QStringList &args)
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

} // namespace

class TestRecordFile : public QObject
{
    Q_OBJECT

public:
    QString self;

private slots:
    void init();
    void readBack();
    void twoWritersKeepAllApart();
    void stampedAfterTheLastRecord();
    void killedWriterLeavesWholeLines();
    void appendAfterAnyEnding_data();
    void appendAfterAnyEnding();
    void setAside_data();
    void setAside();
    void setAsideKeepsALink();
    void setAsideOnce();
    void killedRepairSetsAsideOnce();
    void unwritable_data();
    void unwritable();
    void fullDisk();
    void failedSync();
    void failedRead();
    void foldersSynced();
    void writeOnlyFile();
    void defaultFolder_data();
    void defaultFolder();
    void moveAside();
    void moveAsideNumbersWithinASecond_data();
    void moveAsideNumbersWithinASecond();

private:
    QProcess *start(const QStringList &args, const QStringList &env = {});
    QString runOnce(const QString &mode, const QStringList &env = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TestRecordFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("quillory"));
}

QProcess *TestRecordFile::start(const QStringList &args, const QStringList &env)
{
    auto *process = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : env)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process->setProcessEnvironment(environment);
    process->start(self, args);
    return process;
}

// Runs one call in a child process with the shim preloaded; returns what it printed.
QString TestRecordFile::runOnce(const QString &mode, const QStringList &env)
{
    QProcess *p = start({mode, m_folder},
        env
            + QStringList {QStringLiteral("LD_PRELOAD=" QUILLORY_SHIM),
                QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0")});
    if (!p->waitForFinished(30000) || p->exitCode() != 0)
        return QStringLiteral("child failed: ") + QString::fromLocal8Bit(p->readAllStandardError());
    return QString::fromLocal8Bit(p->readAllStandardOutput()).trimmed();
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

void TestRecordFile::twoWritersKeepAllApart()
{
    QProcess *a
        = start({QStringLiteral("append"), m_folder, QStringLiteral("1"), QStringLiteral("200")});
    QProcess *b
        = start({QStringLiteral("append"), m_folder, QStringLiteral("2"), QStringLiteral("200")});
    for (QProcess *p : {a, b}) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    const QList<QByteArray> lines = linesOf(RecordFile(m_folder).path());
    QCOMPARE(lines.size(), 401);
    int byWriter[3] = {};
    std::int64_t previous = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const auto record = GameRecord::parse(lines[i].toStdString());
        QVERIFY2(record, lines[i].constData());
        ++byWriter[record->matches];
        // Every line its own, games of the same second included: times only grow.
        const std::int64_t time = GameRecord::timeValue(record->time).value();
        QVERIFY2(time > previous, lines[i].constData());
        previous = time;
    }
    QCOMPARE(byWriter[1], 200);
    QCOMPARE(byWriter[2], 200);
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

void TestRecordFile::killedWriterLeavesWholeLines()
{
    const RecordFile file(m_folder);
    for (int round = 0; round < 5; ++round) {
        QProcess *p = start(
            {QStringLiteral("append"), m_folder, QStringLiteral("1"), QStringLiteral("-1")});
        QVERIFY(p->waitForStarted());
        // Until it has written some, at a different moment each round.
        const qint64 least = 2000 + round * 3000;
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file.path()).size() > least, 20000);
        // It works until killed; a child already gone has no process to kill, and
        // kill(0) would end this test's whole process group.
        QVERIFY2(p->state() == QProcess::Running, "the child ended before it was killed");
        p->kill();
        QVERIFY(p->waitForFinished());
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);

        const QList<QByteArray> lines = contents(file.path()).split('\n');
        QCOMPARE(lines.first(), RecordHeader);
        QCOMPARE(lines.last(), QByteArray()); // the file ends with a whole line
        for (qsizetype i = 1; i + 1 < lines.size(); ++i)
            QVERIFY2(GameRecord::parse(lines[i].toStdString()), lines[i].constData());
        // The killed writer holds no lock: the next record goes in.
        GameRecord next = givenUp(2);
        QCOMPARE(file.append(next), QString());
        RecordReader reader(file.path());
        QCOMPARE(reader.update(), QString());
        QCOMPARE(reader.damaged(), 0);
        QCOMPARE(reader.figures().givenUp, int(lines.size() - 1));
    }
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

void TestRecordFile::killedRepairSetsAsideOnce()
{
    // Repairs killed at any moment: each damaged line ends up set aside once,
    // and none is lost.
    const RecordFile file(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    for (int round = 0; round < 20; ++round) {
        QProcess *p = start({QStringLiteral("repairs"), m_folder});
        QVERIFY(p->waitForStarted());
        // Once its first file is there, at a different moment each round.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file.path()), 20000);
        QTest::qWait(round * 7);
        QVERIFY2(p->state() == QProcess::Running, "the child ended before it was killed");
        p->kill();
        QVERIFY(p->waitForFinished());
        QFile::remove(file.path() + ".new");
        QCOMPARE(file.setAside().error, QString()); // what the killed one left
        QHash<QByteArray, int> copies;
        for (const QByteArray &line : linesOf(file.damagedPath()))
            ++copies[line];
        for (auto it = copies.cbegin(); it != copies.cend(); ++it)
            QVERIFY2(it.value() == 1, it.key().constData());
        const QList<QByteArray> lines = linesOf(file.path());
        QCOMPARE(lines, (QList<QByteArray> {RecordHeader, Finished1}));
        QFile::remove(file.damagedPath());
        QFile::remove(file.path());
    }
}

void TestRecordFile::unwritable_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file where the folder should be") << "file"
                                                       << "is not a folder";
    QTest::newRow("a read-only folder")
        << "read-only" << QString::fromLocal8Bit(std::strerror(EACCES));
    QTest::newRow("a FIFO where the file should be") << "fifo"
                                                     << "is not a plain file";
    QTest::newRow("a device where the file should be") << "device"
                                                       << "is not a plain file";
    QTest::newRow("a folder where the lock should be")
        << "lock folder" << QString::fromLocal8Bit(std::strerror(EISDIR));
    QTest::newRow("the lock held by another program")
        << "held"
        << "the records are locked by another program";
}

void TestRecordFile::unwritable()
{
    QFETCH(QString, blocker);
    QFETCH(QString, reason);
    const RecordFile file(m_folder);
    QProcess *holder = nullptr;
    if (blocker == QLatin1String("file")) {
        writeFile(m_folder, "not a folder\n");
    } else {
        QVERIFY(QDir().mkpath(m_folder));
    }
    if (blocker == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner));
    else if (blocker == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(file.path()).constData(), 0644), 0);
    else if (blocker == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), file.path()));
    else if (blocker == QLatin1String("lock folder"))
        QVERIFY(QDir().mkpath(file.lockPath()));
    if (blocker == QLatin1String("held")) {
        holder = start({QStringLiteral("hold"), m_folder});
        QVERIFY(holder->waitForReadyRead(10000));
        QCOMPARE(holder->readLine().trimmed(), QByteArray("locked"));
    }
    const PermissionsObeyed obeyed;
    GameRecord record = givenUp(3);
    const QString why = file.append(record);
    QVERIFY2(why.contains(reason), qPrintable(why));
    if (holder) {
        holder->kill();
        holder->waitForFinished();
    }
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    RecordReader reader(file.path());
    reader.update();
    QCOMPARE(reader.figures().givenUp, 0);
}

void TestRecordFile::fullDisk()
{
    QVERIFY(QDir().mkpath(m_folder));
    QProcess p;
    p.start(
        QStringLiteral("unshare"), {QStringLiteral("-rm"), self, QStringLiteral("full"), m_folder});
    QVERIFY(p.waitForFinished(30000));
    const QByteArray err = p.readAllStandardError();
    if (p.exitCode() == 77 || err.startsWith("unshare:") || p.error() == QProcess::FailedToStart)
        QSKIP("no disk of its own to fill here (unshare -rm and a tmpfs)");
    QVERIFY2(p.exitCode() == 0, err.constData());
    const QStringList said = QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n');
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    // The record, then the repair: each says the system's reason.
    QVERIFY2(
        said.value(0).startsWith(QLatin1String("cannot write ")) && said.value(0).contains(noSpace),
        qPrintable(said.join(u'|')));
    QVERIFY2(said.value(1).startsWith(QLatin1String("cannot rewrite "))
            && said.value(1).contains(noSpace),
        qPrintable(said.join(u'|')));
}

void TestRecordFile::failedSync()
{
    // A game is kept only once its line is on disk: a failed sync undoes it.
    const RecordFile file(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(file.path(), RecordHeader + '\n' + Finished1 + '\n');
    const QString why
        = runOnce(QStringLiteral("once"), {QStringLiteral("QUILLORY_SHIM_FAIL=games.tsv")});
    QVERIFY2(why.startsWith(QLatin1String("cannot write "))
            && why.contains(QString::fromLocal8Bit(std::strerror(EIO))),
        qPrintable(why));
    QCOMPARE(contents(file.path()), RecordHeader + '\n' + Finished1 + '\n');
    // A repair whose copy cannot be synced changes nothing.
    writeFile(file.path(), RecordHeader + "\nx\n");
    const QString repair
        = runOnce(QStringLiteral("repair"), {QStringLiteral("QUILLORY_SHIM_FAIL=games.tsv")});
    QVERIFY2(repair.startsWith(QLatin1String("cannot rewrite ")), qPrintable(repair));
    QCOMPARE(contents(file.path()), RecordHeader + "\nx\n");
    QVERIFY(!QFileInfo::exists(file.damagedPath()) || contents(file.damagedPath()).isEmpty());
}

void TestRecordFile::failedRead()
{
    // A read that fails midway counts nothing of what it read before: the
    // Statistics window, which says it cannot read them, draws no chart from
    // half the records, and no repair starts on a failing disk. The next read,
    // on a disk well again, counts the file whole.
    const RecordFile file(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    QByteArray records = RecordHeader + "\nx\n";
    const int games = 3000; // past the first 64 KiB
    for (int i = 0; i < games; ++i)
        records += GivenUp1 + '\n';
    QVERIFY(records.size() > 65536);
    writeFile(file.path(), records);
    const QStringList rounds = runOnce(
        QStringLiteral("read"), {QStringLiteral("QUILLORY_SHIM_FAIL_READ=65536:games.tsv")})
                                   .split(u'\n');
    QVERIFY2(rounds.size() == 4, qPrintable(rounds.join(u'|')));
    QVERIFY2(rounds[0].startsWith(QLatin1String("cannot read "))
            && rounds[0].contains(QString::fromLocal8Bit(std::strerror(EIO))),
        qPrintable(rounds[0]));
    QCOMPARE(rounds[1], QStringLiteral("0 0 0"));
    QCOMPARE(rounds[2], QString());
    QCOMPARE(rounds[3], QStringLiteral("%1 %1 1").arg(games));
}

void TestRecordFile::foldersSynced()
{
    // The file's data, and its folder once it is created there or renamed into it.
    const RecordFile file(m_folder);
    const QString log = m_dir->filePath(QStringLiteral("syncs"));
    const QString logging = QStringLiteral("QUILLORY_SHIM_LOG=") + log;
    QCOMPARE(runOnce(QStringLiteral("once"), {logging}), QString());
    const QString real = QFileInfo(m_folder).canonicalFilePath();
    QStringList synced = QString::fromLocal8Bit(contents(log)).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(synced.contains(QStringLiteral("fdatasync ") + real + QStringLiteral("/games.tsv")),
        qPrintable(synced.join(u'|')));
    QVERIFY2(synced.contains(QStringLiteral("fsync ") + real), qPrintable(synced.join(u'|')));

    QVERIFY(QFile::remove(log));
    writeFile(file.path(), RecordHeader + "\nx\n");
    QCOMPARE(runOnce(QStringLiteral("repair"), {logging}), QString());
    synced = QString::fromLocal8Bit(contents(log)).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(synced.contains(QStringLiteral("fsync ") + real), qPrintable(synced.join(u'|')));
    QVERIFY2(
        synced.contains(QStringLiteral("fdatasync ") + real + QStringLiteral("/games.tsv.damaged")),
        qPrintable(synced.join(u'|')));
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

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QStringList modes {QStringLiteral("append"), QStringLiteral("once"),
        QStringLiteral("repair"), QStringLiteral("repairs"), QStringLiteral("hold"),
        QStringLiteral("full"), QStringLiteral("read")};
    if (!args.isEmpty() && modes.contains(args.first()))
        return child(args);
    QCoreApplication app(argc, argv);
    TestRecordFile test;
    test.self = QCoreApplication::applicationFilePath();
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordfile.moc"
