// Benchmarks of the records: the figures of 100,000 games, from their lines in
// memory, and from the file on disk as the Statistics window and
// `--statistics` read it.
#include "GameRecord.h"
#include "Puzzle.h"
#include "RecordFigures.h"
#include "RecordFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Records = 100000;

// Lines of games with plausible counts, a few given up.
std::string recordLines()
{
    std::mt19937 rng(1);
    std::string text(GameRecord::Header);
    text += "\n";
    for (int i = 0; i < Records; ++i) {
        const int best = 12 + int(rng() % 6);
        const int matches = 10 + int(rng() % 15);
        const Outcome outcome
            = rng() % 10 == 0 ? Outcome::GivenUp : Puzzle::verdictFor(matches, best);
        text += GameRecord {"2026-05-01T10:20:00Z", matches, best, outcome}.line() + "\n";
    }
    return text;
}

void BM_FiguresOfLines(benchmark::State &state)
{
    const std::string text = recordLines();
    for (auto _ : state) {
        RecordFigures figures;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            if (auto record = GameRecord::parse(std::string_view(text).substr(start, end - start)))
                figures.add(*record);
            start = end + 1;
        }
        benchmark::DoNotOptimize(figures.finished);
    }
    state.counters["records"] = Records;
}
BENCHMARK(BM_FiguresOfLines)->Unit(benchmark::kMillisecond);

void BM_FiguresOfFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const RecordFile file(dir.path());
    QFile out(file.path());
    const std::string text = recordLines();
    if (!out.open(QIODevice::WriteOnly)
        || out.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        state.SkipWithError("cannot write the records");
        return;
    }
    out.close();
    for (auto _ : state) {
        const RecordFigures figures = RecordFigures::of(file.read().records);
        benchmark::DoNotOptimize(figures.finished);
    }
    state.counters["records"] = Records;
}
BENCHMARK(BM_FiguresOfFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
