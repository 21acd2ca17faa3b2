#include "FormControls.h"
#include "FormProbes.h"
#include "GameRecord.h"
#include "HintPanel.h"
#include "PermissionsObeyed.h"
#include "RecordFiles.h"
#include "RecordsChart.h"
#include "StringGrid.h"
#include "Translations.h"
#include "U_Quillory.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {

// How long a note may take: a record is synced to a disk that other programs may keep busy.
constexpr int NoteMs = 30000;

// The records on disk, the header left out.
std::vector<GameRecord> recordsIn(const QString &path)
{
    std::vector<GameRecord> records;
    for (const QByteArray &line : linesOf(path)) {
        if (auto record = GameRecord::parse(line.toStdString()))
            records.push_back(*record);
    }
    return records;
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// The form keeps the games it ends in the data folder of XDG_DATA_HOME, says
// in the status bar what became of them, and shows them in the Statistics
// window; no file and no lock keeps it from painting.
class TestFormRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void finishedGamesAreKeptAndTold();
    void givenUpGamesAreKeptAndTold_data();
    void givenUpGamesAreKeptAndTold();
    void unwritableFolderLetsThePlayGoOn();
    void damagedLinesAreToldOnce();
    void lockedRecordsKeepTheWindowPainting();
    void fifoAtTheRecords();
    void writeOnlyRecords();
    void statisticsWindow();
    void statisticsFollowTheGames();
    void statisticsWindowFits_data();
    void statisticsWindowFits();
    void reopenedStatisticsFitTheirChart();

private:
    void startForm();
    // Plays a game of seven matches ("A" strongest, each player against the
    // next), closing the verdict box; returns the box's text.
    QString playSevenMatches(const std::function<void()> &whileBoxIsUp = {});
    void playMatch(int a, int b);
    QString panelText() const;
    QWidget *openStatistics();
    QStringList figuresShown(QWidget *window) const;
    QString recordsPath() const { return m_home->filePath(QStringLiteral("quillory/games.tsv")); }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TForm1> m_form;
};

void TestFormRecords::initTestCase()
{
    QVERIFY(installEnglishForms());
}

void TestFormRecords::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path()));
}

void TestFormRecords::cleanup()
{
    m_form.reset();
    m_home.reset();
}

void TestFormRecords::startForm()
{
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
}

QString TestFormRecords::panelText() const
{
    return StatusBar1(*m_form)->findChild<QLabel *>(QStringLiteral("CreditPanel"))->text();
}

void TestFormRecords::playMatch(int a, int b)
{
    TForm1 &f = *m_form;
    QTest::mouseClick(PlayerGrid1(f), Qt::LeftButton, {}, PlayerGrid1(f)->CellRect(a, 0).center());
    QTest::mouseClick(PlayerGrid2(f), Qt::LeftButton, {}, PlayerGrid2(f)->CellRect(b, 0).center());
}

QString TestFormRecords::playSevenMatches(const std::function<void()> &whileBoxIsUp)
{
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    BoxCloser closer;
    closer.snapshot = whileBoxIsUp;
    closer.arm();
    for (int p = 0; p < 7; ++p)
        playMatch(p, p + 1);
    // The box is opened, not run: it comes and goes on the event loop.
    if (!QTest::qWaitFor([&] { return closer.seen; }))
        return QString();
    return closer.text;
}

QWidget *TestFormRecords::openStatistics()
{
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        return nullptr;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QWidget *window = nullptr;
    (void)QTest::qWaitFor([&] {
        window = m_form->findChild<QWidget *>(QStringLiteral("StatisticsWindow"));
        return window && window->isVisible();
    });
    return window;
}

QStringList TestFormRecords::figuresShown(QWidget *window) const
{
    QStringList shown;
    for (int i = 1; auto *label = window->findChild<QLabel *>(QStringLiteral("Figure%1").arg(i));
         ++i) {
        if (label->isVisible())
            shown << label->text();
    }
    return shown;
}

void TestFormRecords::finishedGamesAreKeptAndTold()
{
    startForm();
    const int best = 12; // the merge sort of an order it meets already sorted
    std::size_t onDiskWhileBoxUp = 0;
    const QString verdict = playSevenMatches([&] {
        (void)QTest::qWaitFor([&] { return !recordsIn(recordsPath()).empty(); }, NoteMs);
        onDiskWhileBoxUp = recordsIn(recordsPath()).size();
    });
    // The verdict and the new puzzle after it stay as they are.
    QCOMPARE(verdict, expectedBoxVerdict(best, 7));
    QCOMPARE(ListBox1(*m_form)->count(), 0);
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("0"));
    // Kept while the box is up, told once it closed.
    QCOMPARE(onDiskWhileBoxUp, std::size_t(1));
    QTRY_COMPARE_WITH_TIMEOUT(panelText(),
        QStringLiteral("Game 1: 7 matches, the program needed 12. Best 7, average 7.0. New best!"),
        NoteMs);

    const auto records = recordsIn(recordsPath());
    QCOMPARE(records.size(), std::size_t(1));
    QCOMPARE(records[0].matches, 7);
    QCOMPARE(records[0].bestCount, best);
    QCOMPARE(records[0].outcome, Outcome::Minimum);
    const auto when = GameRecord::timeValue(records[0].time);
    QVERIFY(when);
    QVERIFY(qAbs(*when / 1000000 - QDateTime::currentSecsSinceEpoch()) < 60);

    // A second game counts on; the next match ends the line as it does a hint.
    playSevenMatches();
    QTRY_COMPARE_WITH_TIMEOUT(panelText(),
        QStringLiteral("Game 2: 7 matches, the program needed 12. Best 7, average 7.0."), NoteMs);
    playMatch(0, 1);
    QVERIFY(!panelText().startsWith(QStringLiteral("Game ")));
}

void TestFormRecords::givenUpGamesAreKeptAndTold_data()
{
    QTest::addColumn<int>("matches");
    QTest::addColumn<QString>("told");
    QTest::newRow("one match") << 1 << "Given up after 1 match.";
    QTest::newRow("three matches") << 3 << "Given up after 3 matches.";
}

void TestFormRecords::givenUpGamesAreKeptAndTold()
{
    QFETCH(int, matches);
    QFETCH(QString, told);
    startForm();
    TForm1 &f = *m_form;
    // Start over, New players and Solve before any match keep nothing.
    playMatch(0, 1);
    QTest::mouseClick(RestartBtn(f), Qt::LeftButton);
    playMatch(2, 3);
    QTest::mouseClick(NewBtn(f), Qt::LeftButton);
    QTest::mouseClick(SolveBtn(f), Qt::LeftButton);
    QTest::mouseClick(SolveBtn(f), Qt::LeftButton);
    QTest::qWait(100);
    QCOMPARE(recordsIn(recordsPath()).size(), std::size_t(0));

    for (int m = 0; m < matches; ++m)
        playMatch(m, m + 4);
    const int best = f.puzzle().bestCount();
    QTest::mouseClick(SolveBtn(f), Qt::LeftButton);
    // Solve never keeps a game silently: it says so for as long as a hint lasts.
    QTRY_COMPARE_WITH_TIMEOUT(panelText(), told, NoteMs);
    auto *panel = StatusBar1(f)->findChild<HintPanel *>(QStringLiteral("CreditPanel"));
    QVERIFY(panel && panel->showsHint());
    QCOMPARE(HintPanel::HintMs, 10000);
    const auto records = recordsIn(recordsPath());
    QCOMPARE(records.size(), std::size_t(1));
    QCOMPARE(records[0].matches, matches);
    QCOMPARE(records[0].bestCount, best);
    QCOMPARE(records[0].outcome, Outcome::GivenUp);
}

void TestFormRecords::unwritableFolderLetsThePlayGoOn()
{
    // A file where the folder should be.
    writeFile(m_home->filePath(QStringLiteral("quillory")), QByteArray());
    startForm();
    QCOMPARE(playSevenMatches(), expectedBoxVerdict(12, 7));
    QCOMPARE(ListBox1(*m_form)->count(), 0); // a new puzzle, as ever
    // How the game went, then why it was not kept.
    QTRY_COMPARE_WITH_TIMEOUT(panelText(),
        QStringLiteral("7 matches, the program needed 12, not recorded: %1 is not a folder.")
            .arg(m_home->filePath(QStringLiteral("quillory"))),
        NoteMs);
    // The next game plays too.
    QCOMPARE(playSevenMatches(), expectedBoxVerdict(12, 7));
}

void TestFormRecords::damagedLinesAreToldOnce()
{
    QVERIFY(QDir().mkpath(QFileInfo(recordsPath()).absolutePath()));
    writeFile(recordsPath(), RecordHeader + "\nnot a game\n" + Finished1 + '\n');
    startForm();
    // Set aside once the window has painted.
    QTRY_COMPARE(contents(recordsPath() + QStringLiteral(".damaged")), QByteArray("not a game\n"));
    QCOMPARE(contents(recordsPath()), RecordHeader + '\n' + Finished1 + '\n');
    playSevenMatches();
    QTRY_COMPARE_WITH_TIMEOUT(panelText(),
        QStringLiteral("Game 2: 7 matches, the program needed 12. Best 7, average 11.0. New best!"
                       "  1 damaged line of games.tsv set aside in games.tsv.damaged."),
        NoteMs);
    playSevenMatches();
    QTRY_COMPARE_WITH_TIMEOUT(panelText(),
        QStringLiteral("Game 3: 7 matches, the program needed 12. Best 7, average 9.7."), NoteMs);
    QCOMPARE(contents(recordsPath() + QStringLiteral(".damaged")), QByteArray("not a game\n"));
}

void TestFormRecords::lockedRecordsKeepTheWindowPainting()
{
    // Another program holds the lock for longer than the program waits for it.
    QVERIFY(QDir().mkpath(QFileInfo(recordsPath()).absolutePath()));
    writeFile(recordsPath(), RecordHeader + '\n' + Finished1 + '\n');
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        QSKIP("flock (util-linux) is not installed");
    QProcess holder;
    // Held by flock itself (-o), so that ending it frees the lock.
    holder.start(flock,
        {QStringLiteral("-o"), recordsPath() + QStringLiteral(".lock"), QStringLiteral("sh"),
            QStringLiteral("-c"), QStringLiteral("echo locked; exec sleep 60")});
    QVERIFY(holder.waitForReadyRead(10000));
    startForm();
    PaintCounter counter;
    m_form->installEventFilter(&counter);
    QCOMPARE(playSevenMatches(), expectedBoxVerdict(12, 7));
    // While the record waits for the lock, the window paints and the figures open.
    const int before = counter.paints;
    m_form->update();
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > before, 2000);
    QWidget *window = openStatistics();
    QVERIFY(window);
    QCOMPARE(figuresShown(window).value(0), QStringLiteral("Games finished: 1"));
    QVERIFY(!panelText().contains(QStringLiteral("not recorded")));
    QTRY_COMPARE_WITH_TIMEOUT(panelText(),
        QStringLiteral("7 matches, the program needed 12, not recorded: the records are locked "
                       "by another program."),
        15000);
    QCOMPARE(recordsIn(recordsPath()).size(), std::size_t(1));
    holder.kill();
    holder.waitForFinished();
    // With the lock free again, the next game is kept.
    playSevenMatches();
    QTRY_COMPARE_WITH_TIMEOUT(panelText(),
        QStringLiteral("Game 2: 7 matches, the program needed 12. Best 7, average 11.0. New best!"),
        NoteMs);
}

void TestFormRecords::fifoAtTheRecords()
{
    QVERIFY(QDir().mkpath(QFileInfo(recordsPath()).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(recordsPath()).constData(), 0644), 0);
    startForm();
    PaintCounter counter;
    m_form->installEventFilter(&counter);
    QCOMPARE(playSevenMatches(), expectedBoxVerdict(12, 7));
    QTRY_COMPARE_WITH_TIMEOUT(panelText(),
        QStringLiteral("7 matches, the program needed 12, not recorded: %1 is not a plain file.")
            .arg(recordsPath()),
        NoteMs);
    const int before = counter.paints;
    m_form->update();
    QTRY_VERIFY(counter.paints > before);
    QWidget *window = openStatistics();
    QVERIFY(window);
    QCOMPARE(figuresShown(window),
        QStringList {QStringLiteral("The figures cannot be read: %1 is not a plain file.")
                         .arg(recordsPath())});
}

void TestFormRecords::writeOnlyRecords()
{
    QVERIFY(QDir().mkpath(QFileInfo(recordsPath()).absolutePath()));
    writeFile(recordsPath(), RecordHeader + '\n' + Finished1 + '\n');
    QVERIFY(QFile::setPermissions(recordsPath(), QFile::WriteOwner));
    {
        // Threads the form starts inherit it.
        const PermissionsObeyed obeyed;
        startForm();
        playSevenMatches();
        QTRY_COMPARE_WITH_TIMEOUT(panelText(),
            QStringLiteral("7 matches, the program needed 12, recorded; the figures cannot be "
                           "read: cannot read %1: Permission denied.")
                .arg(recordsPath()),
            NoteMs);
        m_form.reset();
    }
    QVERIFY(QFile::setPermissions(recordsPath(), QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(recordsIn(recordsPath()).size(), std::size_t(2));
}

void TestFormRecords::statisticsWindow()
{
    startForm();
    playSevenMatches();
    playSevenMatches();
    QTRY_VERIFY_WITH_TIMEOUT(panelText().startsWith(QStringLiteral("Game 2:")), NoteMs);
    QWidget *window = openStatistics();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Statistics"));
    // Each figure a label, which a screen reader reads by its text.
    QCOMPARE(figuresShown(window),
        QStringList({QStringLiteral("Games finished: 2"), QStringLiteral("Best: 7 matches"),
            QStringLiteral("Average: 7.0 matches"),
            QStringLiteral("At or under the program's count: 2 of 2"),
            QStringLiteral("Given up: 0")}));
    auto *chart = window->findChild<RecordsChart *>(QStringLiteral("RecordsChart"));
    QVERIFY(chart);
    QCOMPARE(chart->accessibleDescription(),
        QStringLiteral("7 matches: 2 of your games, 0 of the program's. "
                       "12 matches: 0 of your games, 2 of the program's."));

    // Close is the default button: Return closes, with the focus anywhere, Reset included.
    auto *reset = window->findChild<QPushButton *>(QStringLiteral("ResetBtn"));
    auto *close = window->findChild<QPushButton *>(QStringLiteral("CloseBtn"));
    QVERIFY(reset && close);
    QVERIFY(close->isDefault());
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Return);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    QCOMPARE(recordsIn(recordsPath()).size(), std::size_t(2));
    window = openStatistics();
    QVERIFY(window);

    // Reset asks first; Cancel, the box's default, keeps everything.
    const auto answer = [](QMessageBox::StandardButton button) {
        QMessageBox *box = nullptr;
        (void)QTest::qWaitFor([&] {
            box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return box != nullptr;
        });
        QVERIFY(box);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
        box->button(button)->click();
    };
    reset->click();
    answer(QMessageBox::Cancel);
    QTest::qWait(50);
    QCOMPARE(recordsIn(recordsPath()).size(), std::size_t(2));
    QCOMPARE(figuresShown(window).value(0), QStringLiteral("Games finished: 2"));

    // Reset moves the file aside, and the figures start afresh.
    const QByteArray before = contents(recordsPath());
    reset->click();
    answer(QMessageBox::Reset);
    QTRY_VERIFY(!QFile::exists(recordsPath()));
    const QStringList aside
        = QDir(QFileInfo(recordsPath()).absolutePath()).entryList({QStringLiteral("games-*.tsv")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(contents(QFileInfo(recordsPath()).absolutePath() + u'/' + aside.first()), before);
    QTRY_COMPARE(figuresShown(window).value(0), QStringLiteral("Games finished: 0"));
    QVERIFY(!reset->isEnabled()); // nothing left to reset
}

void TestFormRecords::statisticsFollowTheGames()
{
    // An open window follows every game that ends, finished or given up.
    startForm();
    QWidget *window = openStatistics();
    QVERIFY(window);
    QCOMPARE(figuresShown(window),
        QStringList({QStringLiteral("Games finished: 0"), QStringLiteral("Given up: 0")}));
    playMatch(0, 1);
    playMatch(2, 3);
    QTest::mouseClick(SolveBtn(*m_form), Qt::LeftButton);
    QTRY_COMPARE(figuresShown(window),
        QStringList({QStringLiteral("Games finished: 0"), QStringLiteral("Given up: 1")}));
    playSevenMatches();
    QTRY_COMPARE(figuresShown(window).value(0), QStringLiteral("Games finished: 1"));
    QCOMPARE(figuresShown(window).value(4), QStringLiteral("Given up: 1"));
    QVERIFY(window->isVisible());
}

void TestFormRecords::statisticsWindowFits_data()
{
    QTest::addColumn<int>("points"); // the application's font, 0 for as it is
    QTest::newRow("as it is") << 0;
    QTest::newRow("20 points") << 20;
}

void TestFormRecords::statisticsWindowFits()
{
    // Long games, a real 40-match one and a record of 120, and many games:
    // the window fits the screen, Close on it, and the long games share "30+".
    QFETCH(int, points);
    const QFont before = QApplication::font();
    if (points) {
        QFont font = before;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    QVERIFY(QDir().mkpath(QFileInfo(recordsPath()).absolutePath()));
    QByteArray records = RecordHeader + '\n';
    for (int i = 0; i < 3000; ++i)
        records += "2026-05-01T10:20:00Z\t" + QByteArray::number(12 + i % 8) + "\t16\t"
            + (12 + i % 8 <= 16 ? "minimum" : "under-goal") + '\n';
    records += "2026-05-02T10:20:00Z\t40\t16\tover-goal\n"
               "2026-05-02T10:30:00Z\t120\t14\tover-goal\n";
    writeFile(recordsPath(), records);
    startForm();
    QWidget *window = openStatistics();
    QVERIFY(window);
    QCOMPARE(figuresShown(window).value(0), QStringLiteral("Games finished: 3002"));
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(window->width() <= screen.width() && window->height() <= screen.height(),
        qPrintable(QStringLiteral("%1x%2").arg(window->width()).arg(window->height())));
    auto *close = window->findChild<QPushButton *>(QStringLiteral("CloseBtn"));
    QVERIFY(window->rect().contains(QRect(close->mapTo(window, QPoint()), close->size())));
    auto *chart = window->findChild<RecordsChart *>(QStringLiteral("RecordsChart"));
    QCOMPARE(chart->columns().back().matches, RecordsChart::Gathered);
    QCOMPARE(chart->columns().back().player, 2);
    QVERIFY(chart->columns().size() <= 30u - 12u + 1u);
    window->close();
    m_form.reset();
    QApplication::setFont(before);
}

void TestFormRecords::reopenedStatisticsFitTheirChart()
{
    // Short games, then longer ones that another instance kept while the
    // window was closed: reopened, the window is as wide as one opened afresh
    // on the same records, its chart not squeezed to the old number of columns.
    QVERIFY(QDir().mkpath(QFileInfo(recordsPath()).absolutePath()));
    QByteArray records = RecordHeader + '\n';
    for (int i = 0; i < 3; ++i)
        records += "2026-05-01T10:20:00Z\t7\t12\tminimum\n";
    writeFile(recordsPath(), records);
    startForm();
    QWidget *window = openStatistics();
    QVERIFY(window);
    window->close();
    for (int i = 0; i < 3; ++i)
        records += "2026-05-02T10:20:00Z\t25\t16\tover-goal\n";
    writeFile(recordsPath(), records);
    window = openStatistics();
    QVERIFY(window);
    QTRY_COMPARE(figuresShown(window).value(0), QStringLiteral("Games finished: 6"));
    window->close();
    window = openStatistics();
    QVERIFY(window);
    const QSize reopened = window->size();
    const int columns
        = int(window->findChild<RecordsChart *>(QStringLiteral("RecordsChart"))->columns().size());
    QCOMPARE(columns, 25 - 7 + 1);

    m_form.reset();
    startForm();
    window = openStatistics();
    QVERIFY(window);
    QCOMPARE(figuresShown(window).value(0), QStringLiteral("Games finished: 6"));
    QCOMPARE(reopened, window->size());
}

QTEST_MAIN(TestFormRecords)
#include "tst_form_records.moc"
