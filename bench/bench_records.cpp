// Benchmarks of the records: the figures of many games from their lines in
// memory, from the file as a first read takes it (the Statistics window's
// first figures, `--statistics`), and what a game that ends costs once the
// file has been read: its line appended, then read with what is new.
#include "GameRecord.h"
#include "Puzzle.h"
#include "RecordFigures.h"
#include "RecordFile.h"
#include "RecordLine.h"
#include "RecordReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>

namespace {

// Lines of games with plausible counts, a few given up.
std::string recordLines(int records)
{
    std::mt19937 rng(1);
    std::string text(GameRecord::Header);
    text += "\n";
    for (int i = 0; i < records; ++i) {
        const int best = 12 + int(rng() % 6);
        const int matches = 10 + int(rng() % 15);
        const Outcome outcome
            = rng() % 10 == 0 ? Outcome::GivenUp : Puzzle::verdictFor(matches, best);
        text += GameRecord {"2026-05-01T10:20:00.123456Z", matches, best, outcome}.line() + "\n";
    }
    return text;
}

bool writeRecords(const RecordFile &file, int records)
{
    QDir().mkpath(file.folder());
    QFile out(file.path());
    const std::string text = recordLines(records);
    return out.open(QIODevice::WriteOnly)
        && out.write(text.data(), qint64(text.size())) == qint64(text.size());
}

void BM_FiguresOfLines(benchmark::State &state)
{
    const std::string text = recordLines(int(state.range(0)));
    for (auto _ : state) {
        RecordFigures figures;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            GameRecord::Counts record;
            const std::string_view line = std::string_view(text).substr(start, end - start);
            if (RecordLine::classify(line.substr(0, RecordLine::HeadLimit),
                    line.size() > RecordLine::HeadLimit, &record)
                == RecordLine::Kind::Record)
                figures.add(record);
            start = end + 1;
        }
        benchmark::DoNotOptimize(figures.finished);
    }
    state.counters["records"] = double(state.range(0));
}
BENCHMARK(BM_FiguresOfLines)->Arg(100000)->Unit(benchmark::kMillisecond);

// A first read: the whole file.
void BM_FirstRead(benchmark::State &state)
{
    QTemporaryDir dir;
    const RecordFile file(dir.filePath(QStringLiteral("quillory")));
    if (!writeRecords(file, int(state.range(0)))) {
        state.SkipWithError("cannot write the records");
        return;
    }
    for (auto _ : state) {
        RecordReader reader(file.path());
        reader.update();
        benchmark::DoNotOptimize(reader.figures().finished);
    }
    state.counters["records"] = double(state.range(0));
}
BENCHMARK(BM_FirstRead)->Arg(20)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A game ends: its line appended (synced to disk), and the figures read again
// with it. What a read costs here is what is new, whatever the file holds.
void BM_GameEnds(benchmark::State &state)
{
    QTemporaryDir dir;
    const RecordFile file(dir.filePath(QStringLiteral("quillory")));
    if (!writeRecords(file, int(state.range(0)))) {
        state.SkipWithError("cannot write the records");
        return;
    }
    RecordReader reader(file.path());
    reader.update();
    for (auto _ : state) {
        GameRecord game {{}, 15, 16, Outcome::Minimum};
        if (!file.append(game).isEmpty()) {
            state.SkipWithError("cannot append");
            return;
        }
        reader.update();
        benchmark::DoNotOptimize(reader.figures().finished);
    }
    state.counters["records"] = double(state.range(0));
}
BENCHMARK(BM_GameEnds)->Arg(20)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The read alone, after another instance's line.
void BM_ReadWhatIsNew(benchmark::State &state)
{
    QTemporaryDir dir;
    const RecordFile file(dir.filePath(QStringLiteral("quillory")));
    if (!writeRecords(file, int(state.range(0)))) {
        state.SkipWithError("cannot write the records");
        return;
    }
    RecordReader reader(file.path());
    reader.update();
    QFile out(file.path());
    out.open(QIODevice::Append);
    const std::string line
        = GameRecord {"2026-05-01T10:20:00.123456Z", 15, 16, Outcome::Minimum}.line() + "\n";
    for (auto _ : state) {
        state.PauseTiming();
        out.write(line.data(), qint64(line.size()));
        out.flush();
        state.ResumeTiming();
        reader.update();
        benchmark::DoNotOptimize(reader.figures().finished);
    }
    state.counters["records"] = double(state.range(0));
}
BENCHMARK(BM_ReadWhatIsNew)->Arg(20)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
