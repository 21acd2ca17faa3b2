// The Statistics window's list of the games kept, and the review of one of them.
#include "FormControls.h"
#include "FormProbes.h"
#include "GameRecord.h"
#include "KeptGames.h"
#include "KeptGamesModel.h"
#include "RecordFiles.h"
#include "ReviewWindow.h"
#include "StringGrid.h"
#include "Translations.h"
#include "U_Quillory.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The rows as a screen reader gets them from the list, cells joined by " | ".
QStringList accessibleRows(QTableView *list)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface *grid = face ? face->tableInterface() : nullptr;
    if (!grid)
        return {QStringLiteral("no accessible table")};
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->cellAt(r, c)->text(QAccessible::Name);
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// How far the ink of a cell, as the list paints it, lies from the cell's left
// and right edges.
std::pair<int, int> inkGaps(QTableView *list, const QModelIndex &index)
{
    const QImage image = list->viewport()->grab().toImage();
    const QRect cell = list->visualRect(index).intersected(list->viewport()->rect());
    const QColor background = image.pixelColor(cell.topLeft());
    int left = cell.right() + 1;
    int right = cell.left() - 1;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (image.pixelColor(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left - cell.left(), cell.right() - right};
}

} // namespace

class TestFormKeptGames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keptGamesAreListed();
    void playedGamesAreListedAndReviewed();
    void theNewestAreListed();
    void nothingListedAfterAFailedRead();

private:
    void playMatch(int a, int b);
    // Opens the Statistics window by Ctrl+H; its list, once read.
    KeptGames *openStatistics();
    QString recordsPath() const { return m_home->filePath(QStringLiteral("quillory/games.tsv")); }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TForm1> m_form;
};

void TestFormKeptGames::initTestCase()
{
    QVERIFY(installEnglishForms());
}

void TestFormKeptGames::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path()));
}

void TestFormKeptGames::cleanup()
{
    m_form.reset();
    m_home.reset();
}

void TestFormKeptGames::playMatch(int a, int b)
{
    TForm1 &f = *m_form;
    QTest::mouseClick(PlayerGrid1(f), Qt::LeftButton, {}, PlayerGrid1(f)->CellRect(a, 0).center());
    QTest::mouseClick(PlayerGrid2(f), Qt::LeftButton, {}, PlayerGrid2(f)->CellRect(b, 0).center());
}

KeptGames *TestFormKeptGames::openStatistics()
{
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        return nullptr;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    KeptGames *games = nullptr;
    (void)QTest::qWaitFor([&] {
        games = m_form->findChild<KeptGames *>();
        return games && games->isVisible() && !games->reading();
    });
    return games;
}

void TestFormKeptGames::keptGamesAreListed()
{
    // A line of 1.1.0, kept without its matches, and a game of now: newest
    // first, the counts flush right under their headings, and only the one
    // with its matches can be reviewed; the other's tooltip says why.
    GameRecord played;
    played.time = "2026-05-03T09:05:00.250000Z";
    played.matches = 8;
    played.bestCount = 13;
    played.outcome = Outcome::Minimum;
    PlayedGame game;
    game.strength = {7, 6, 5, 4, 3, 2, 1, 0};
    for (int p = 0; p < 7; ++p)
        game.matches.push_back({p, p + 1});
    game.matches.push_back({0, 7}); // taught nothing
    game.outcome = Outcome::Minimum;
    played.game = game;
    QVERIFY(QDir().mkpath(QFileInfo(recordsPath()).absolutePath()));
    writeFile(recordsPath(),
        RecordHeader + '\n' + Finished1 + '\n' + QByteArray::fromStdString(played.line()) + '\n');

    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
    KeptGames *games = openStatistics();
    QVERIFY(games);
    QCOMPARE(accessibleRows(games->list()),
        QStringList({QStringLiteral("2026-05-03 09:05 | 8 | 13 | at or under the program"),
            QStringLiteral("2026-05-01 10:20 | 15 | 16 | at or under the program")}));
    QCOMPARE(games->list()->accessibleName(), QStringLiteral("Games kept"));
    // On the row not selected, where nothing but the text is drawn, in a
    // window wide enough for every text.
    games->window()->resize(games->window()->width() + 200, games->window()->height());
    QTRY_VERIFY(games->list()->viewport()->width() > 500);
    for (int column = 0; column < KeptGamesModel::Columns; ++column) {
        const auto [left, right] = inkGaps(games->list(), games->model()->index(1, column));
        const bool count = column == KeptGamesModel::Matches || column == KeptGamesModel::Program;
        QVERIFY2(left + right < games->list()->columnWidth(column)
                && (count ? right < left : left <= right),
            qPrintable(QStringLiteral("column %1: %2 px free on the left, %3 on the right")
                           .arg(column)
                           .arg(left)
                           .arg(right)));
    }
    const auto tipOver = [games](int row) {
        QWidget *view = games->list()->viewport();
        const QPoint at = games->list()->visualRect(games->model()->index(row, 0)).center();
        QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
        QCoreApplication::sendEvent(view, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tipOver(0), QString());
    QCOMPARE(tipOver(1), QStringLiteral("Kept without its matches: it cannot be reviewed"));
    QCOMPARE(games->list()->currentIndex().row(), 0);
    QVERIFY(games->reviewButton()->isEnabled());
    games->list()->setCurrentIndex(games->model()->index(1, 0));
    QVERIFY(!games->reviewButton()->isEnabled());

    games->list()->setCurrentIndex(games->model()->index(0, 0));
    games->reviewButton()->click();
    ReviewWindow *review = m_form->review();
    QVERIFY(review);
    QTRY_VERIFY(review->isVisible());
    QCOMPARE(review->game(), std::optional<PlayedGame>(game));
    QCOMPARE(review->table()->rowCount(), 8);
    QCOMPARE(review->table()->item(7, ReviewWindow::Judgement)->text(),
        QStringLiteral("taught nothing"));
}

void TestFormKeptGames::playedGamesAreListedAndReviewed()
{
    // Games that end while the window is open join the list; the game under
    // review stays on show until another one ends.
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
    KeptGames *games = openStatistics();
    QVERIFY(games);
    QCOMPARE(games->model()->rowCount(), 0);
    QVERIFY(!games->reviewButton()->isEnabled());

    // Seven matches that rank A to H, A strongest; the verdict box closed as it opens.
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    BoxCloser closer;
    closer.arm();
    for (int p = 0; p < 7; ++p)
        playMatch(p, p + 1);
    QTRY_VERIFY(closer.seen);
    QTRY_COMPARE(games->model()->rowCount(), 1);
    const PlayedGame first = *m_form->puzzle().lastGame();
    const auto cell = [games](int row, int column) {
        return games->model()->index(row, column).data().toString();
    };
    QCOMPARE(cell(0, KeptGamesModel::Matches), QStringLiteral("7"));

    // Two matches, then Solve.
    playMatch(0, 1);
    playMatch(2, 3);
    QTest::mouseClick(SolveBtn(*m_form), Qt::LeftButton);
    QTRY_COMPARE(games->model()->rowCount(), 2);
    QCOMPARE(cell(0, KeptGamesModel::Matches), QStringLiteral("2"));
    QCOMPARE(cell(0, KeptGamesModel::Ended), QStringLiteral("given up"));
    // The game selected before stays selected.
    QCOMPARE(games->list()->currentIndex().row(), 1);

    games->reviewButton()->click();
    ReviewWindow *review = m_form->review();
    QVERIFY(review);
    QTRY_VERIFY(review->isVisible());
    QCOMPARE(review->game(), std::optional<PlayedGame>(first));
    QCOMPARE(review->table()->rowCount(), 7);
    // A click that ends no game leaves the review where it is.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    playMatch(0, 1);
    QTest::qWait(50);
    QCOMPARE(review->game(), std::optional<PlayedGame>(first));
}

void TestFormKeptGames::theNewestAreListed()
{
    // A long file: the newest games, a minute apart, the newest first.
    QByteArray records = RecordHeader + '\n';
    const int kept = int(KeptGames::Listed) + 2;
    for (int i = 0; i < kept; ++i) {
        GameRecord record;
        record.time = GameRecord::timeText(
            *GameRecord::timeValue("2026-05-01T00:00:00Z") + std::int64_t(i) * 60'000'000);
        record.matches = 12 + i % 8;
        record.bestCount = 16;
        record.outcome = record.matches <= 16 ? Outcome::Minimum : Outcome::UnderGoal;
        records += QByteArray::fromStdString(record.line()) + '\n';
    }
    QVERIFY(QDir().mkpath(QFileInfo(recordsPath()).absolutePath()));
    writeFile(recordsPath(), records);
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
    KeptGames *games = openStatistics();
    QVERIFY(games);
    QCOMPARE(games->model()->rowCount(), int(KeptGames::Listed));
    const auto date = [games](int row) {
        return games->model()->index(row, KeptGamesModel::Date).data().toString();
    };
    const int last = kept - 1; // minutes after midnight of the newest
    QCOMPARE(date(0),
        QStringLiteral("2026-05-01 %1:%2")
            .arg(last / 60, 2, 10, QLatin1Char('0'))
            .arg(last % 60, 2, 10, QLatin1Char('0')));
    QCOMPARE(date(int(KeptGames::Listed) - 1), QStringLiteral("2026-05-01 00:02"));
}

void TestFormKeptGames::nothingListedAfterAFailedRead()
{
    // A file whose reads fail past its first 64 KiB, as on a disk with a bad
    // block, lists no game, not even those read before; once the disk is well
    // again, the newest are listed. The test runs again in a child process
    // with the shim that fails the reads.
    constexpr auto Failing = "QUILLORY_SHIM_FAIL_READ";
    if (!qEnvironmentVariableIsSet(Failing)) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUILLORY_SHIM));
        environment.insert(QLatin1String(Failing), QStringLiteral("65536:games.tsv"));
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            (asan.isEmpty() ? asan : asan + u':') + QStringLiteral("verify_asan_link_order=0"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(QTest::currentTestFunction())});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
            child.readAllStandardOutput().constData());
        return;
    }
    QByteArray records = RecordHeader + '\n';
    while (records.size() <= 2 * 65536)
        records += Finished1 + '\n';
    QVERIFY(QDir().mkpath(QFileInfo(recordsPath()).absolutePath()));
    writeFile(recordsPath(), records);
    KeptGames games(nullptr);
    games.show();
    games.reread(recordsPath());
    QTRY_VERIFY(!games.reading());
    QCOMPARE(games.model()->rowCount(), 0);
    QVERIFY(!games.reviewButton()->isEnabled());

    qunsetenv(Failing);
    games.reread(recordsPath());
    QTRY_VERIFY(!games.reading());
    QCOMPARE(games.model()->rowCount(), int(KeptGames::Listed));
}

QTEST_MAIN(TestFormKeptGames)
#include "tst_form_keptgames.moc"
