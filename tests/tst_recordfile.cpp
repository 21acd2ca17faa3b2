#include "GameRecord.h"
#include "RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Header
    = QByteArray(GameRecord::Header.data(), qsizetype(GameRecord::Header.size()));
const QByteArray Good1 = "2026-05-01T10:20:00Z\t15\t16\tminimum";
const QByteArray Good2 = "2026-05-02T08:00:00Z\t3\t14\tgiven-up";

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The writer the tests start as a separate process: appends `count` records
// (or without end for -1) whose match count names the writer.
int appendLoop(const QString &folder, int writer, int count)
{
    const RecordFile file(folder);
    const GameRecord record {"2026-05-01T10:20:00Z", writer, 14, Outcome::GivenUp};
    for (int i = 0; count < 0 || i < count; ++i) {
        if (!file.append(record).isEmpty())
            return 1;
    }
    return 0;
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
    void twoWritersKeepAll();
    void killedWriterLeavesWholeLines();
    void damagedFiles_data();
    void damagedFiles();
    void unwritable_data();
    void unwritable();
    void moveAside();

private:
    QProcess *writer(int id, int count);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TestRecordFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("quillory"));
}

QProcess *TestRecordFile::writer(int id, int count)
{
    auto *process = new QProcess(this);
    process->start(
        self, {QStringLiteral("append"), m_folder, QString::number(id), QString::number(count)});
    return process;
}

void TestRecordFile::readBack()
{
    const RecordFile file(m_folder);
    QCOMPARE(file.read().records.size(), std::size_t(0)); // no file yet
    const GameRecord played {"2026-05-01T10:20:00Z", 15, 16, Outcome::Minimum};
    const GameRecord givenUp {"2026-05-01T10:25:00Z", 3, 14, Outcome::GivenUp};
    QCOMPARE(file.append(played), QString());
    QCOMPARE(file.append(givenUp), QString());
    QCOMPARE(contents(file.path()),
        Header + '\n' + played.line().c_str() + '\n' + givenUp.line().c_str() + '\n');
    const RecordFile::Contents read = file.read();
    QCOMPARE(read.records, (std::vector<GameRecord> {played, givenUp}));
    QCOMPARE(read.damaged, 0);
    QCOMPARE(read.error, QString());
}

void TestRecordFile::twoWritersKeepAll()
{
    QProcess *a = writer(1, 200);
    QProcess *b = writer(2, 200);
    for (QProcess *p : {a, b}) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    const RecordFile::Contents read = RecordFile(m_folder).read();
    QCOMPARE(read.damaged, 0);
    int byWriter[3] = {};
    for (const GameRecord &record : read.records)
        ++byWriter[record.matches];
    QCOMPARE(byWriter[1], 200);
    QCOMPARE(byWriter[2], 200);
    QVERIFY(!QFileInfo::exists(RecordFile(m_folder).damagedPath()));
}

void TestRecordFile::killedWriterLeavesWholeLines()
{
    const RecordFile file(m_folder);
    for (int round = 0; round < 5; ++round) {
        QProcess *p = writer(1, -1);
        QVERIFY(p->waitForStarted());
        // Until it has written some, at a different moment each round.
        const qint64 least = 2000 + round * 3000;
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file.path()).size() > least, 20000);
        ::kill(pid_t(p->processId()), SIGKILL);
        QVERIFY(p->waitForFinished());
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);

        const QList<QByteArray> lines = contents(file.path()).split('\n');
        QCOMPARE(lines.first(), Header);
        QCOMPARE(lines.last(), QByteArray()); // the file ends with a whole line
        for (qsizetype i = 1; i + 1 < lines.size(); ++i)
            QVERIFY2(GameRecord::parse(lines[i].toStdString()), lines[i].constData());
        // The killed writer holds no lock: the next record goes in.
        QCOMPARE(
            file.append(GameRecord {"2026-05-01T10:20:00Z", 2, 14, Outcome::GivenUp}), QString());
        const RecordFile::Contents read = file.read();
        QCOMPARE(read.damaged, 0);
        QCOMPARE(read.records.size(), std::size_t(lines.size() - 1));
    }
}

void TestRecordFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QByteArray>("setAside");
    QTest::addColumn<int>("good");
    const QByteArray h = Header + '\n';
    const QByteArray g1 = Good1 + '\n';
    const QByteArray g2 = Good2 + '\n';
    QTest::newRow("sound") << h + g1 + g2 << h + g1 + g2 << QByteArray() << 2;
    QTest::newRow("empty file") << QByteArray() << QByteArray() << QByteArray() << 0;
    QTest::newRow("header only") << h << h << QByteArray() << 0;
    QTest::newRow("garbage") << h + g1 + "garbage \x01\xff\n" + g2 << h + g1 + g2
                             << QByteArray("garbage \x01\xff\n") << 2;
    QTest::newRow("torn last line")
        << h + g1 + g2 + "2026-05-03T09:1" << h + g1 + g2 << QByteArray("2026-05-03T09:1\n") << 2;
    QTest::newRow("bad number") << h + g1 + "2026-05-03T09:10:00Z\t1x\t16\tminimum\n" + g2
                                << h + g1 + g2
                                << QByteArray("2026-05-03T09:10:00Z\t1x\t16\tminimum\n") << 2;
    QTest::newRow("impossible count")
        << h + "2026-05-03T09:10:00Z\t15\t99\tminimum\n" + g1 << h + g1
        << QByteArray("2026-05-03T09:10:00Z\t15\t99\tminimum\n") << 1;
    QTest::newRow("missing header") << g1 + g2 << h + g1 + g2 << QByteArray() << 2;
    QTest::newRow("another first line") << "#\n" + g1 << h + g1 << QByteArray("#\n") << 1;
    QTest::newRow("no final newline") << h + g1 + Good2 << h + g1 + g2 << QByteArray() << 2;
    QTest::newRow("nothing good") << QByteArray("x\ny\n") << h << QByteArray("x\ny\n") << 0;
}

void TestRecordFile::damagedFiles()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, setAside);
    QFETCH(int, good);
    const RecordFile file(m_folder);
    QVERIFY(QDir().mkpath(m_folder));
    write(file.path(), before);
    // Lines set aside before are kept: the file is appended to.
    const QByteArray earlier = "earlier damage\n";
    write(file.damagedPath(), earlier);

    const RecordFile::Contents read = file.read();
    QCOMPARE(int(read.records.size()), good);
    QCOMPARE(read.damaged, int(setAside.count('\n')));
    QCOMPARE(read.error, QString());
    QCOMPARE(contents(file.path()), after);
    QCOMPARE(contents(file.damagedPath()), earlier + setAside);
    // Said once: the next read finds nothing damaged and changes nothing.
    QCOMPARE(file.read().damaged, 0);
    QCOMPARE(contents(file.path()), after);
    // A record after a torn line is a line of its own.
    QCOMPARE(file.append(GameRecord::parse(Good1.toStdString()).value()), QString());
    QCOMPARE(int(file.read().records.size()), good + 1);
}

void TestRecordFile::unwritable_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file where the folder should be") << "file"
                                                       << "is not a folder";
    QTest::newRow("full") << "full" << QString::fromLocal8Bit(std::strerror(ENOSPC));
    QTest::newRow("read-only folder")
        << "read-only" << QString::fromLocal8Bit(std::strerror(EACCES));
}

void TestRecordFile::unwritable()
{
    QFETCH(QString, blocker);
    QFETCH(QString, reason);
    const RecordFile file(m_folder);
    if (blocker == QLatin1String("file")) {
        write(m_folder, "not a folder\n");
    } else if (blocker == QLatin1String("full")) {
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), file.path()));
    } else {
        if (::geteuid() == 0)
            QSKIP("the superuser writes into a read-only folder");
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString why = file.append(GameRecord::parse(Good1.toStdString()).value());
    QVERIFY2(why.contains(reason), qPrintable(why));
    QVERIFY(file.read().records.empty());
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestRecordFile::moveAside()
{
    const RecordFile file(m_folder);
    const GameRecord played = GameRecord::parse(Good1.toStdString()).value();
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
        QCOMPARE(contents(to), before);
        moved << to;
        QVERIFY(file.read().records.empty());
        QCOMPARE(file.append(played), QString());
    }
    QVERIFY(moved[0] != moved[1]); // a second reset keeps the first file
}

int main(int argc, char *argv[])
{
    if (argc == 5 && std::strcmp(argv[1], "append") == 0)
        return appendLoop(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    QCoreApplication app(argc, argv);
    TestRecordFile test;
    test.self = QCoreApplication::applicationFilePath();
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordfile.moc"
