// What the records cost the real window, with as many records on disk as its
// argument says (bench/records.sh runs it for several counts, each in a
// process of its own): how long Ctrl+H takes to show the Statistics window
// with the figures, first just after the window's first paint and then once
// the records have been read; how much later than its half-second pause the
// verdict box comes after the last pick of a game; and the peak resident
// memory of the whole run. Prints one line of figures.
#include "GameRecord.h"
#include "Puzzle.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include <sys/resource.h>

namespace {

bool writeRecords(const QString &path, int records)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    std::mt19937 rng(1);
    std::string text(GameRecord::Header);
    text += "\n";
    for (int i = 0; i < records; ++i) {
        const int best = 12 + int(rng() % 6);
        const int matches = 10 + int(rng() % 15);
        const Outcome outcome
            = rng() % 10 == 0 ? Outcome::GivenUp : Puzzle::verdictFor(matches, best);
        text += GameRecord {"2026-05-01T10:20:00.123456Z", matches, best, outcome}.line() + "\n";
        if (text.size() > (1 << 20)) {
            out.write(text.data(), qint64(text.size()));
            text.clear();
        }
    }
    return out.write(text.data(), qint64(text.size())) == qint64(text.size());
}

// Milliseconds from Ctrl+H until the Statistics window has painted its figures.
double statisticsMs(TForm1 &form)
{
    form.activateWindow();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
    QWidget *window = nullptr;
    QLabel *first = nullptr;
    while (timer.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 1);
        window = form.findChild<QWidget *>(QStringLiteral("StatisticsWindow"));
        first = window ? window->findChild<QLabel *>(QStringLiteral("Figure1")) : nullptr;
        if (window && window->isVisible() && first
            && first->text().startsWith(QLatin1String("Games")))
            break;
    }
    // Painted: the figures on screen.
    window->repaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    window->close();
    QApplication::processEvents();
    return ms;
}

// Milliseconds beyond the pause from the game's last pick to the verdict box.
double verdictMs(TForm1 &form)
{
    form.puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    StringGrid *rows[2] = {form.findChild<StringGrid *>(QStringLiteral("PlayerGrid1")),
        form.findChild<StringGrid *>(QStringLiteral("PlayerGrid2"))};
    const auto pick = [](StringGrid *grid, int col) {
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
    };
    for (int p = 0; p < 6; ++p) {
        pick(rows[0], p);
        pick(rows[1], p + 1);
    }
    pick(rows[0], 6);
    // The matches before play on the window's clock: the last one is timed alone.
    while (!form.flow().idle())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QElapsedTimer timer;
    double ms = -1;
    // A timer takes the time the box is there and closes it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (ms < 0)
                ms = double(timer.nsecsElapsed()) / 1e6 - Puzzle::MatchPause;
            box->done(QMessageBox::Ok);
        }
    });
    poll.start(0);
    timer.start();
    pick(rows[1], 7);
    while (ms < 0 && timer.elapsed() < 10000)
        QApplication::processEvents();
    poll.stop();
    QApplication::processEvents();
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const int records = argc > 1 ? std::atoi(argv[1]) : 20;
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QDir().mkpath(home.filePath(QStringLiteral("quillory")));
    if (!writeRecords(home.filePath(QStringLiteral("quillory/games.tsv")), records))
        return 1;

    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    const double cold = statisticsMs(form);
    std::vector<double> warm;
    for (int i = 0; i < 5; ++i)
        warm.push_back(statisticsMs(form));
    std::vector<double> verdict;
    for (int i = 0; i < 5; ++i)
        verdict.push_back(verdictMs(form));
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("records %d  ctrl+h first %.1f ms  ctrl+h %.1f ms  verdict beyond pause %.1f ms  "
                "peak rss %.1f MB\n",
        records, cold, median(warm), median(verdict), double(usage.ru_maxrss) / 1024);
    return 0;
}
