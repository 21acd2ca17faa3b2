// The records file written from other processes, on real files in a
// temporary folder: writers side by side, real processes killed while they
// write or repair, the lock held by another program, a real full disk, and a
// preloaded shim (syscall_shim) where only a failing disk shows.
#include "GameRecord.h"
#include "PermissionsObeyed.h"
#include "RecordFile.h"
#include "RecordFileChild.h"
#include "RecordFiles.h"
#include "RecordReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <cstring>
#include <memory>

#include <sys/stat.h>

class TestRecordFileProcesses : public QObject
{
    Q_OBJECT

public:
    QString self;

private slots:
    void init();
    void twoWritersKeepAllApart();
    void killedWriterLeavesWholeLines();
    void killedRepairSetsAsideOnce();
    void unwritable_data();
    void unwritable();
    void fullDisk();
    void failedSync();
    void failedRead();
    void foldersSynced();

private:
    QProcess *start(const QStringList &args, const QStringList &env = {});
    QString runOnce(const QString &mode, const QStringList &env = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TestRecordFileProcesses::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("quillory"));
}

QProcess *TestRecordFileProcesses::start(const QStringList &args, const QStringList &env)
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
QString TestRecordFileProcesses::runOnce(const QString &mode, const QStringList &env)
{
    QProcess *p = start({mode, m_folder},
        env
            + QStringList {QStringLiteral("LD_PRELOAD=" QUILLORY_SHIM),
                QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0")});
    if (!p->waitForFinished(30000) || p->exitCode() != 0)
        return QStringLiteral("child failed: ") + QString::fromLocal8Bit(p->readAllStandardError());
    return QString::fromLocal8Bit(p->readAllStandardOutput()).trimmed();
}

void TestRecordFileProcesses::twoWritersKeepAllApart()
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

void TestRecordFileProcesses::killedWriterLeavesWholeLines()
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

void TestRecordFileProcesses::killedRepairSetsAsideOnce()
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

void TestRecordFileProcesses::unwritable_data()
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

void TestRecordFileProcesses::unwritable()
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

void TestRecordFileProcesses::fullDisk()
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

void TestRecordFileProcesses::failedSync()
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

void TestRecordFileProcesses::failedRead()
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

void TestRecordFileProcesses::foldersSynced()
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
    TestRecordFileProcesses test;
    test.self = QCoreApplication::applicationFilePath();
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordfile_processes.moc"
