// The program's command line, run as a user runs it: the built program in an
// environment with no display, unless a case names one.

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Each case starts a fresh process through start(), waits for it and checks its output and exit
// code. The cases that read records point XDG_DATA_HOME at a temporary folder of their own and
// compare a snapshot() from before the run with one from after it, to show that a query leaves the
// folder as it was.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void statistics_data();
    void statistics();
    void review_data();
    void review();
    void opensTheWindow_data();
    void opensTheWindow();

private:
    // Every entry under `path`, with its time and a plain file's contents.
    static QStringList snapshot(const QString &path);
    // The entries of `env` have the form NAME=value; an entry such as "DISPLAY=" sets the variable
    // to an empty string, which is not the same as leaving it unset.
    static void start(QProcess &program, const QStringList &arguments, const QStringList &env);
};

QStringList TestCommandLine::snapshot(const QString &path)
{
    QStringList files;
    // QDir::System makes the walk list FIFOs and broken links too, which it would otherwise pass
    // over.
    QDirIterator it(
        path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        // Plain files by their contents too; nothing else is opened.
        struct stat info
        { };
        QByteArray bytes;
        // lstat() looks at the entry itself, so a link is not taken for the file it leads to. A
        // FIFO must not be opened here: opening one for reading waits until something opens it for
        // writing.
        if (::lstat(QFile::encodeName(name).constData(), &info) == 0 && S_ISREG(info.st_mode)) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
        }
        // One string per entry: name, time in milliseconds and contents. Hex keeps any bytes
        // intact in a QString, and lets a failed comparison print them.
        files << name + u' ' + QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch())
                + u' ' + QString::fromLatin1(bytes.toHex());
    }
    // QDirIterator promises no order, so two walks of an unchanged folder compare equal only once
    // sorted.
    files.sort();
    return files;
}

// No DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, then the case's own variables.
void TestCommandLine::start(QProcess &program, const QStringList &arguments, const QStringList &env)
{
    // Starts empty instead of copying the environment of the test run, so a developer's own
    // display or XDG_DATA_HOME cannot change a result.
    QProcessEnvironment clean;
    clean.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    // Keeps system messages in English; a case of statistics() expects "Permission denied" word
    // for word.
    clean.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // Splits at the first '=' only, so a value may contain more of them: "A=b=c" sets A to "b=c".
    for (const QString &variable : env)
        clean.insert(
            variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    program.setProcessEnvironment(clean);
    program.start(QStringLiteral(QUILLORY_PROGRAM), arguments);
    // A failure here is recorded but returns from start() alone; the calling test runs on.
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
}

// The status tells the outcomes apart: 0 for an answer, 2 for a command line that is wrong, 1 when
// the line is right but there is no display.
void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<int>("status");
    // Patterns for all of standard output and all of standard error.
    QTest::addColumn<QString>("out");
    // Both patterns are anchored by answers(), so an empty one demands that nothing at all was
    // printed.
    QTest::addColumn<QString>("err");

    // The whole help: the program's own options, none of Qt's.
    const QString usage = QRegularExpression::escape(
        QStringLiteral("Usage: quillory [options]\n"
                       "Rank eight players in as few matches as you can.\n"
                       "Qt's own options, such as -platform NAME, work as in every Qt program.\n"
                       "\n"
                       "Options:\n"
                       "  -h, --help     Show this help and exit.\n"
                       "  -v, --version  Show the version and exit.\n"
                       "  --statistics   Print the figures of the games kept so far and exit.\n"
                       "  --review       Print the review of the last game kept, or of game N "
                       "after it\n"
                       "                 (1 for the oldest), and exit.\n"));
    const QString version = QStringLiteral("quillory " QUILLORY_VERSION "\n");
    // A raw string, so the regular expression itself receives \. and \n. The leading space joins
    // the hint to the sentence before it.
    const QString hint = QStringLiteral(R"( Try 'quillory --help'\.\n)");
    const QStringList none;

    QTest::newRow("--help") << QStringList {"--help"} << none << 0 << usage << "";
    QTest::newRow("-h") << QStringList {"-h"} << none << 0 << usage << "";
    // Asks for the xcb platform with no display set: help has to be answered without opening a
    // connection to one. The value "xcb" must also be taken as belonging to -platform, not as a
    // stray argument.
    QTest::newRow("--help after Qt's options")
        << QStringList {"-platform", "xcb", "-reverse", "--help"} << none << 0 << usage << "";
    QTest::newRow("--version") << QStringList {"--version"} << none << 0
                               << QRegularExpression::escape(version) << "";
    QTest::newRow("-v") << QStringList {"-v"} << none << 0 << QRegularExpression::escape(version)
                        << "";
    QTest::newRow("after Qt's options")
        << QStringList {"-platform", "xcb", "-style", "fusion", "-reverse", "--version"} << none
        << 0 << QRegularExpression::escape(version) << "";

    QTest::newRow("unknown option") << QStringList {"--bogus"} << none << 2 << ""
                                    << "quillory: Unknown option 'bogus'\\." + hint;
    // The first thing wrong wins: a later --help does not rescue the command line.
    QTest::newRow("unknown option before --help") << QStringList {"-x", "--help"} << none << 2 << ""
                                                  << "quillory: Unknown option 'x'\\." + hint;
    // A single dash followed by several letters is one option named "hv", not -h and -v together.
    QTest::newRow("short options run together") << QStringList {"-hv"} << none << 2 << ""
                                                << "quillory: Unknown option 'hv'\\." + hint;
    QTest::newRow("option without its value")
        << QStringList {"-platform"} << none << 2 << ""
        << "quillory: Missing value after '-platform'\\." + hint;
    QTest::newRow("stray argument") << QStringList {"game.txt"} << none << 2 << ""
                                    << "quillory: Unexpected argument 'game\\.txt'\\." + hint;

    const QString noDisplay = QStringLiteral(
        "quillory: no display to open a window on \\(DISPLAY and WAYLAND_DISPLAY are unset\\)\n");
    QTest::newRow("no display") << QStringList {} << none << 1 << "" << noDisplay;
    // Variables that are set but empty count as unset and give the same message.
    QTest::newRow("empty display variables")
        << QStringList {"-style", "fusion"} << QStringList {"DISPLAY=", "WAYLAND_DISPLAY="} << 1
        << "" << noDisplay;
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, env);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess program;
    start(program, arguments, env);
    QVERIFY(program.waitForFinished(10000));
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // The texts are compared before the status, so a wrong answer shows what the program printed
    // and not just a number.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(stdOut).hasMatch(),
        qPrintable(stdOut));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(),
        qPrintable(stdErr));
    QCOMPARE(program.exitCode(), status);
}

void TestCommandLine::statistics_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("setup"); // what else the data folder holds
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // a pattern, %1 the data folder
    const QByteArray header = "# time\tmatches\tprogram\toutcome\n";
    const QString none = QStringLiteral("Games finished: 0\nGiven up: 0\n");
    // No records yet is an ordinary state: zeros, status 0 and nothing on standard error.
    QTest::newRow("no file") << QByteArray() << "" << 0 << none << "";
    QTest::newRow("one") << header + "2026-05-01T10:20:00Z\t15\t16\tminimum\n"
                         << "" << 0
                         << "Games finished: 1\n"
                            "Best: 15 matches\n"
                            "Average: 15.0 matches\n"
                            "At or under the program's count: 1 of 1\n"
                            "Given up: 0\n"
                         << "";
    // A later attempt on the same order and a hinted game, both of 7, leave the best at 15.
    QTest::newRow("practice and hinted games") << header
            + "2026-05-01T10:20:00Z\t15\t16\tminimum\n"
              "2026-05-01T10:21:00Z\t7\t16\tminimum\t2\t0\n"
              "2026-05-01T10:22:00Z\t7\t12\tminimum\t1\t3\tABCDEFGH\tAB BC CD DE EF FG GH\n"
              "2026-05-01T10:23:00Z\t2\t12\tgiven-up\t3\t1\n"
                                               << "" << 0
                                               << "Games finished: 3\n"
                                                  "Best: 15 matches\n"
                                                  "Average: 15.0 matches\n"
                                                  "At or under the program's count: 1 of 1\n"
                                                  "Practice and hinted games: 2\n"
                                                  "Given up: 1\n"
                                               << "";
    // The finished games took 14, 16 and 17 matches: 47 / 3 = 15.67, printed as 15.7. Two of them,
    // 14 against 15 and 17 against 17, are at or under the program's count. The game given up
    // after 4 matches affects neither the best nor the average.
    const QString many = QStringLiteral("Games finished: 3\n"
                                        "Best: 14 matches\n"
                                        "Average: 15.7 matches\n"
                                        "At or under the program's count: 2 of 3\n"
                                        "Given up: 1\n");
    // Also covers a time with fractions of a second and the outcome "under-goal", which counts as
    // finished.
    const QByteArray lines = "2026-05-01T10:20:00Z\t14\t15\tminimum\n"
                             "2026-05-01T10:30:00.123456Z\t16\t15\tunder-goal\n"
                             "2026-05-01T10:35:00Z\t4\t13\tgiven-up\n"
                             "2026-05-01T10:40:00Z\t17\t17\tminimum\n";
    QTest::newRow("many") << header + lines << "" << 0 << many << "";
    // The same records as an editor on another system might save them; the figures must not change
    // and no line may count as damaged.
    QByteArray crlf = "\xEF\xBB\xBF" + header + lines;
    crlf.replace("\n", "\r\n");
    QTest::newRow("CRLF and a byte order mark") << crlf << "" << 0 << many << "";
    // A query reads only: damaged lines are counted and told, and stay.
    QTest::newRow("damaged")
        << header + "garbage\n2026-05-01T10:35:00Z\t4\t13\tgiven-up\nx"
        << "" << 0 << "Games finished: 0\nGiven up: 1\n"
        << "quillory: 2 damaged lines of games\\.tsv left out of the figures\\.\n";
    // A single damaged line is told in the singular.
    QTest::newRow("one damaged")
        << header + "garbage\n"
        << "" << 0 << none
        << "quillory: 1 damaged line of games\\.tsv left out of the figures\\.\n";
    // The link is followed for reading: the two lines of notes.txt are no records, so both are
    // counted as damaged.
    QTest::newRow("a link to another file")
        << QByteArray() << "link" << 0 << none
        << "quillory: 2 damaged lines of games\\.tsv left out of the figures\\.\n";
    // Whatever keeps the records from being read: one line, status 1.
    QTest::newRow("a file where the folder should be") << QByteArray() << "file" << 1 << ""
                                                       << "quillory: %1/quillory is not a folder\n";
    QTest::newRow("a folder where the file should be")
        << QByteArray() << "folder" << 1 << ""
        << "quillory: %1/quillory/games\\.tsv is not a plain file\n";
    // The program must recognise a FIFO without waiting on it; a plain open for reading would
    // hang, and waitForFinished() in statistics() would run out.
    QTest::newRow("a FIFO where the file should be")
        << QByteArray() << "fifo" << 1 << ""
        << "quillory: %1/quillory/games\\.tsv is not a plain file\n";
    QTest::newRow("no permission")
        << header << "unreadable" << 1 << ""
        << "quillory: cannot read %1/quillory/games\\.tsv: Permission denied\n";
}

void TestCommandLine::statistics()
{
    // Printed and done with no display, from the records in XDG_DATA_HOME.
    QFETCH(QByteArray, records);
    QFETCH(QString, setup);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath(QStringLiteral("quillory"));
    const QString path = folder + QStringLiteral("/games.tsv");
    // The setup "file" puts a plain file where the data folder belongs. Every other setup gets the
    // folder, even when no records are written.
    if (setup == QLatin1String("file")) {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    // Empty records mean that games.tsv does not exist, not that it is an empty file.
    if (!records.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(records);
    }
    const QString other = home.filePath(QStringLiteral("notes.txt"));
    if (setup == QLatin1String("link")) {
        QFile notes(other);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("shopping\nlist\n");
        notes.close();
        QVERIFY(QFile::link(other, path));
    } else if (setup == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (setup == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (setup == QLatin1String("unreadable")) {
        // Takes the rights from the folder and not from games.tsv, so the file cannot be reached
        // through it.
        QVERIFY(QFile::setPermissions(folder, {}));
    }
    // Taken once the setup is complete, so any difference found later comes from the run.
    const QStringList before = snapshot(home.path());
    QProcess program;
    if (setup == QLatin1String("unreadable") && ::geteuid() == 0) {
        // The superuser reads anything: the query runs as nobody.
        program.setChildProcessModifier([] {
            // The group is dropped first, since after setuid() the process would no longer have
            // the right to change it. If either call fails, _exit() ends the child at once without
            // running the exit handlers copied from the test, and status 99 matches no case.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
        });
    }
    start(program, {QStringLiteral("--statistics")},
        {QStringLiteral("XDG_DATA_HOME=") + home.path()});
    QVERIFY(program.waitForFinished(10000));
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    // The folder's path goes into a pattern, so it is escaped first; otherwise a dot or a plus
    // sign in it would act as an operator.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(
                                    err.arg(QRegularExpression::escape(home.path()))))
                 .match(stdErr)
                 .hasMatch(),
        qPrintable(stdErr));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), out);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // It wrote nothing: no lock, no repair, the file a link leads to untouched.
    QCOMPARE(snapshot(home.path()), before);
}

void TestCommandLine::review_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Names eight columns, while `old` below has only the first four: both lengths may stand in
    // one file.
    const QByteArray header = "# time\tmatches\tprogram\toutcome\tattempt\thints\torder\tplayed\n";
    const QByteArray old = "2026-05-01T10:20:00Z\t15\t16\tminimum\n";
    // A known result replayed: the first match halves the 40320 rankings, the second teaches
    // nothing.
    const QByteArray replay
        = "2026-05-02T08:05:09.000001Z\t2\t14\tgiven-up\t1\t0\tABCDEFGH\tAB AB\n";
    // The time is a microsecond short of midnight: the review must cut it to 23:59 on 3 May, not
    // round it up into the next day.
    const QByteArray one = "2026-05-03T23:59:59.999999Z\t1\t13\tgiven-up\t2\t1\tHGFEDCBA\tHA\n";
    // The first match leaves 40320 / 2 = 20160 rankings. The second repeats it, so the number
    // stays at 20160 and the match is marked as teaching nothing.
    const QString review2
        = QStringLiteral("Game 2 on 2026-05-02 at 08:05 UTC: 2 matches, the program needed 14.\n"
                         "1  A over B  20160  15  best\n"
                         "2  A over B  20160  15  taught nothing\n"
                         "2 matches: 1 best, 1 taught nothing. Best play needs at most 16.\n");
    const QStringList last {"--review"};

    QTest::newRow("the last game") << header + old + replay << last << 0 << review2 << "";
    // With a third game after it, only the number 2 can lead to this review; the last game would
    // be the wrong one.
    QTest::newRow("game 2 of 3") << header + old + replay + one << QStringList {"--review", "2"}
                                 << 0 << review2 << "";
    QTest::newRow("one match") << header + old + replay + one << last << 0
                               << "Game 3 on 2026-05-03 at 23:59 UTC: 1 match, the program "
                                  "needed 13.\n"
                                  "1  H over A  20160  15  best\n"
                                  "1 match: 1 best. Best play needs at most 16.\n"
                               << "";
    // A record of four columns is still a game with a number. It gets its heading and a note in
    // place of the matches, with status 0.
    QTest::newRow("kept by 1.1.0") << header + old + replay << QStringList {"--review", "1"} << 0
                                   << "Game 1 on 2026-05-01 at 10:20 UTC: 15 matches, the "
                                      "program needed 16.\n"
                                      "This game was kept without its matches.\n"
                                   << "";
    // Damaged lines are no games: the numbers count the games kept.
    QTest::newRow("damage between") << header + old + "garbage\n" + replay
                                    << QStringList {"--review", "2"} << 0 << review2 << "";
    QTest::newRow("past the last")
        << header + old + replay << QStringList {"--review", "3"} << 2 << ""
        << "quillory: There is no game 3: the records keep 2 games\\.\n";
    // With no records, the plain --review asks for game 1 and fails like any number past the end.
    QTest::newRow("no records") << QByteArray() << last << 2 << ""
                                << "quillory: There is no game 1: the records keep 0 games\\.\n";
    // Zero is a wrong command line, so the message points to --help; a number that is merely too
    // high gets the count of games kept instead.
    QTest::newRow("game 0") << header + old << QStringList {"--review", "0"} << 2 << ""
                            << "quillory: --review takes the number of a game, 1 or more, not "
                               "'0'\\. Try 'quillory --help'\\.\n";
    // The complaint names the first of the two numbers, not the second.
    QTest::newRow("two numbers")
        << header + old << QStringList {"--review", "1", "2"} << 2 << ""
        << "quillory: Unexpected argument '1'\\. Try 'quillory --help'\\.\n";
    QTest::newRow("a number without --review")
        << header + old << QStringList {"1"} << 2 << ""
        << "quillory: Unexpected argument '1'\\. Try 'quillory --help'\\.\n";
}

void TestCommandLine::review()
{
    // Printed with no display from the records in XDG_DATA_HOME, which it only reads.
    QFETCH(QByteArray, records);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Without records even the quillory folder is missing, so the last comparison also shows that
    // a query does not create it.
    if (!records.isEmpty()) {
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("quillory"))));
        QFile file(home.filePath(QStringLiteral("quillory/games.tsv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(records);
    }
    const QStringList before = snapshot(home.path());
    QProcess program;
    start(program, arguments, {QStringLiteral("XDG_DATA_HOME=") + home.path()});
    QVERIFY(program.waitForFinished(10000));
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(),
        qPrintable(stdErr));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), out);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(snapshot(home.path()), before);
}

void TestCommandLine::opensTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("env");

    // Qt's offscreen platform opens windows without a display, so naming it must get past the
    // check for DISPLAY and WAYLAND_DISPLAY.
    QTest::newRow("-platform") << QStringList {"-platform", "offscreen"} << QStringList {};
    // Options that take a value must use up the next argument: if "Q" or "s1" were left over, the
    // program would end with status 2 as for a stray argument. "-stylesheet=" carries its value,
    // here an empty one, within itself, and "--widgetcount" takes none.
    QTest::newRow("Qt's options with and without values") << QStringList {"-style", "fusion",
        "-platform", "offscreen", "-reverse", "-qwindowtitle", "Q", "--widgetcount",
        "-stylesheet=", "-session", "s1"} << QStringList {};
    // The platform named in the environment alone is enough, with no arguments.
    QTest::newRow("QT_QPA_PLATFORM") << QStringList {} << QStringList {"QT_QPA_PLATFORM=offscreen"};
}

// The window opens and stays open; the program is ended by the test.
void TestCommandLine::opensTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, env);

    QProcess program;
    start(program, arguments, env);
    // Running out of time is the good result here: a program still running after three seconds has
    // stayed open. Each passing case therefore takes the full three seconds.
    const bool ended = program.waitForFinished(3000);
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    // The second wait lets the killed process end before its QProcess is destroyed.
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(
        !ended, qPrintable(QStringLiteral("status %1: %2").arg(program.exitCode()).arg(stdErr)));
    // Only the program's own messages, which start with "quillory:", count as a failure; warnings
    // from Qt may appear.
    QVERIFY2(!stdErr.contains(QLatin1String("quillory:")), qPrintable(stdErr));
}

// QProcess gets a QCoreApplication, and the test itself needs no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
