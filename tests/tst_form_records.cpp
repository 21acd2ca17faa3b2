#include "FormControls.h"
#include "FormProbes.h"
#include "GameRecord.h"
#include "RecordFigures.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The records on disk, the header left out.
std::vector<GameRecord> recordsIn(const QString &path)
{
    std::vector<GameRecord> records;
    for (const QByteArray &line : contents(path).split('\n')) {
        if (auto record = GameRecord::parse(line.toStdString()))
            records.push_back(*record);
    }
    return records;
}

} // namespace

// The form keeps the games it ends in the data folder of XDG_DATA_HOME, and
// says in the status bar what became of them.
class TestFormRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void finishedGamesAreKeptAndTold();
    void givenUpGamesAreKept();
    void unwritableFolderLetsThePlayGoOn();
    void damagedLinesAreToldOnce();
    void statisticsWindow();

private:
    void startForm();
    // Plays a game of seven matches ("A" strongest, each player against the
    // next), closing the verdict box; returns the box's text.
    QString playSevenMatches(const std::function<void()> &whileBoxIsUp = {});
    QString panelText() const;
    QString recordsPath() const { return m_home->filePath(QStringLiteral("quillory/games.tsv")); }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TForm1> m_form;
};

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

QString TestFormRecords::playSevenMatches(const std::function<void()> &whileBoxIsUp)
{
    TForm1 &f = *m_form;
    f.puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    BoxCloser closer;
    closer.snapshot = whileBoxIsUp;
    closer.arm();
    for (int p = 0; p < 7; ++p) {
        for (StringGrid *grid : {PlayerGrid1(f), PlayerGrid2(f)}) {
            const int col = grid == PlayerGrid1(f) ? p : p + 1;
            QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
        }
    }
    if (!QTest::qWaitFor([&] { return closer.seen; }))
        return QString();
    return closer.seen ? closer.text : QString();
}

void TestFormRecords::finishedGamesAreKeptAndTold()
{
    startForm();
    const int best = 12; // the merge sort of an order it meets already sorted
    std::size_t onDiskWhileBoxUp = 0;
    const QString verdict
        = playSevenMatches([&] { onDiskWhileBoxUp = recordsIn(recordsPath()).size(); });
    // The verdict and the new puzzle after it stay as they are.
    QCOMPARE(verdict, expectedBoxVerdict(best, 7));
    QCOMPARE(ListBox1(*m_form)->count(), 0);
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("0"));
    // Kept before the box showed, told once it closed.
    QCOMPARE(onDiskWhileBoxUp, std::size_t(1));
    QCOMPARE(panelText(),
        QStringLiteral("Game 1: 7 matches, the program needed 12. Best 7, average 7.0."));

    const auto records = recordsIn(recordsPath());
    QCOMPARE(records.size(), std::size_t(1));
    QCOMPARE(records[0].matches, 7);
    QCOMPARE(records[0].bestCount, best);
    QCOMPARE(records[0].outcome, Outcome::Minimum);
    QVERIFY(GameRecord::validTime(records[0].time));
    const QDateTime when
        = QDateTime::fromString(QString::fromStdString(records[0].time), Qt::ISODate);
    QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTimeUtc())) < 60);

    // A second game counts on; the next match ends the line as it does a hint.
    playSevenMatches();
    QCOMPARE(panelText(),
        QStringLiteral("Game 2: 7 matches, the program needed 12. Best 7, average 7.0."));
    QTest::mouseClick(
        PlayerGrid1(*m_form), Qt::LeftButton, {}, PlayerGrid1(*m_form)->CellRect(0, 0).center());
    QTest::mouseClick(
        PlayerGrid2(*m_form), Qt::LeftButton, {}, PlayerGrid2(*m_form)->CellRect(1, 0).center());
    QVERIFY(!panelText().startsWith(QStringLiteral("Game ")));
}

void TestFormRecords::givenUpGamesAreKept()
{
    startForm();
    TForm1 &f = *m_form;
    const auto match = [&f](int a, int b) {
        QTest::mouseClick(
            PlayerGrid1(f), Qt::LeftButton, {}, PlayerGrid1(f)->CellRect(a, 0).center());
        QTest::mouseClick(
            PlayerGrid2(f), Qt::LeftButton, {}, PlayerGrid2(f)->CellRect(b, 0).center());
    };
    // Start over, New players and Solve before any match keep nothing.
    match(0, 1);
    QTest::mouseClick(RestartBtn(f), Qt::LeftButton);
    match(2, 3);
    QTest::mouseClick(NewBtn(f), Qt::LeftButton);
    QTest::mouseClick(SolveBtn(f), Qt::LeftButton);
    QTest::mouseClick(SolveBtn(f), Qt::LeftButton);
    QCOMPARE(recordsIn(recordsPath()).size(), std::size_t(0));

    match(0, 1);
    match(2, 3);
    const QString credit = panelText();
    const int best = f.puzzle().bestCount();
    QTest::mouseClick(SolveBtn(f), Qt::LeftButton);
    const auto records = recordsIn(recordsPath());
    QCOMPARE(records.size(), std::size_t(1));
    QCOMPARE(records[0].matches, 2);
    QCOMPARE(records[0].bestCount, best);
    QCOMPARE(records[0].outcome, Outcome::GivenUp);
    QCOMPARE(panelText(), credit); // nothing to tell
}

void TestFormRecords::unwritableFolderLetsThePlayGoOn()
{
    // A file where the folder should be.
    QFile blocker(m_home->filePath(QStringLiteral("quillory")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    startForm();
    QCOMPARE(playSevenMatches(), expectedBoxVerdict(12, 7));
    QCOMPARE(ListBox1(*m_form)->count(), 0); // a new puzzle, as ever
    QVERIFY2(panelText().startsWith(QStringLiteral("Game not recorded: "))
            && panelText().contains(QStringLiteral("is not a folder")),
        qPrintable(panelText()));
    // The next game plays too.
    QCOMPARE(playSevenMatches(), expectedBoxVerdict(12, 7));
}

void TestFormRecords::damagedLinesAreToldOnce()
{
    QVERIFY(QDir().mkpath(QFileInfo(recordsPath()).absolutePath()));
    QFile file(recordsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(GameRecord::Header.data())
        + "\nnot a game\n2026-05-01T10:20:00Z\t15\t16\tminimum\n");
    file.close();
    startForm();
    playSevenMatches();
    QCOMPARE(panelText(),
        QStringLiteral("Game 2: 7 matches, the program needed 12. Best 7, average 11.0."
                       "  1 damaged line of games.tsv set aside in games.tsv.damaged."));
    QCOMPARE(contents(recordsPath() + QStringLiteral(".damaged")), QByteArray("not a game\n"));
    playSevenMatches();
    QCOMPARE(panelText(),
        QStringLiteral("Game 3: 7 matches, the program needed 12. Best 7, average 9.7."));
}

void TestFormRecords::statisticsWindow()
{
    startForm();
    playSevenMatches();
    playSevenMatches();
    TForm1 &f = *m_form;
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_H, Qt::ControlModifier);
    auto *window = f.findChild<QWidget *>(QStringLiteral("StatisticsWindow"));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Statistics"));
    // Each figure a label, which a screen reader reads by its text.
    const QStringList expected = {QStringLiteral("Games finished: 2"),
        QStringLiteral("Best: 7 matches"), QStringLiteral("Average: 7.0 matches"),
        QStringLiteral("At or under the program's count: 2 of 2"), QStringLiteral("Given up: 0")};
    QStringList shown;
    for (int i = 1; auto *label = window->findChild<QLabel *>(QStringLiteral("Figure%1").arg(i));
         ++i) {
        if (label->isVisible())
            shown << label->text();
    }
    QCOMPARE(shown, expected);
    auto *chart = window->findChild<QWidget *>(QStringLiteral("RecordsChart"));
    QVERIFY(chart);
    QCOMPARE(chart->accessibleDescription(),
        QStringLiteral("7 matches: 2 of your games, 0 of the program's. "
                       "12 matches: 0 of your games, 2 of the program's."));

    // Reset asks first; Cancel keeps everything.
    auto *reset = window->findChild<QPushButton *>(QStringLiteral("ResetBtn"));
    const auto answer = [](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [button] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(button)->click();
        });
    };
    answer(QMessageBox::Cancel);
    reset->click();
    QCOMPARE(recordsIn(recordsPath()).size(), std::size_t(2));
    QCOMPARE(shown.first(), window->findChild<QLabel *>(QStringLiteral("Figure1"))->text());

    // Reset moves the file aside, and the figures start afresh.
    const QByteArray before = contents(recordsPath());
    answer(QMessageBox::Reset);
    reset->click();
    QVERIFY(!QFile::exists(recordsPath()));
    const QStringList aside
        = QDir(QFileInfo(recordsPath()).absolutePath()).entryList({QStringLiteral("games-*.tsv")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(contents(QFileInfo(recordsPath()).absolutePath() + u'/' + aside.first()), before);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Figure1"))->text(),
        QStringLiteral("Games finished: 0"));
    QVERIFY(!reset->isEnabled()); // nothing left to reset

    // An open window follows the games as they end.
    playSevenMatches();
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Figure1"))->text(),
        QStringLiteral("Games finished: 1"));
}

QTEST_MAIN(TestFormRecords)
#include "tst_form_records.moc"
