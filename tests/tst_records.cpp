#include "DrivenPuzzle.h"
#include "GameRecord.h"
#include "Puzzle.h"
#include "RecordFigures.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

GameRecord game(int matches, int bestCount, Outcome outcome)
{
    return GameRecord {"2026-05-01T10:20:00Z", matches, bestCount, outcome};
}

GameRecord finished(int matches, int bestCount)
{
    return game(matches, bestCount, Puzzle::verdictFor(matches, bestCount));
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void lineRoundTrip();
    void parse_data();
    void parse();
    void figures();
    void average_data();
    void average();
    void text_data();
    void text();
    void puzzleEndsGames();
};

void TestRecords::lineRoundTrip()
{
    for (const GameRecord &record : {finished(12, 12), finished(15, 16), finished(16, 15),
             finished(21, 17), game(3, 14, Outcome::GivenUp)}) {
        const std::string line = record.line();
        QCOMPARE(GameRecord::parse(line), std::optional<GameRecord>(record));
    }
    QCOMPARE(finished(15, 16).line(), std::string("2026-05-01T10:20:00Z\t15\t16\tminimum"));
    QCOMPARE(
        game(3, 14, Outcome::GivenUp).line(), std::string("2026-05-01T10:20:00Z\t3\t14\tgiven-up"));
}

void TestRecords::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("good");
    const QString t = QStringLiteral("2026-05-01T10:20:00Z");
    QTest::newRow("minimum") << t + "\t15\t16\tminimum" << true;
    QTest::newRow("under the goal") << t + "\t16\t15\tunder-goal" << true;
    QTest::newRow("over the goal") << t + "\t20\t15\tover-goal" << true;
    QTest::newRow("given up") << t + "\t1\t12\tgiven-up" << true;
    QTest::newRow("leap second") << "2026-06-30T23:59:60Z\t15\t16\tminimum" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("garbage") << "hello world" << false;
    QTest::newRow("torn") << t + "\t15\t1" << false;
    QTest::newRow("three fields") << t + "\t15\t16" << false;
    QTest::newRow("five fields") << t + "\t15\t16\tminimum\tx" << false;
    QTest::newRow("spaces for tabs") << t + " 15 16 minimum" << false;
    QTest::newRow("no zone") << "2026-05-01T10:20:00\t15\t16\tminimum" << false;
    QTest::newRow("month 13") << "2026-13-01T10:20:00Z\t15\t16\tminimum" << false;
    QTest::newRow("hour 24") << "2026-05-01T24:20:00Z\t15\t16\tminimum" << false;
    QTest::newRow("letters in the time") << "2026-0a-01T10:20:00Z\t15\t16\tminimum" << false;
    QTest::newRow("not a number") << t + "\tfifteen\t16\tminimum" << false;
    QTest::newRow("trailing letter") << t + "\t15x\t16\tminimum" << false;
    QTest::newRow("negative") << t + "\t-5\t16\tminimum" << false;
    QTest::newRow("no matches") << t + "\t0\t16\tminimum" << false;
    QTest::newRow("too big for an int") << t + "\t99999999999\t16\tminimum" << false;
    QTest::newRow("program below 12") << t + "\t11\t11\tminimum" << false;
    QTest::newRow("program above 17") << t + "\t18\t18\tminimum" << false;
    QTest::newRow("unknown outcome") << t + "\t15\t16\twon" << false;
    QTest::newRow("verdict against counts") << t + "\t17\t16\tminimum" << false;
    QTest::newRow("under-goal at 20") << t + "\t20\t16\tunder-goal" << false;
    QTest::newRow("carriage return") << t + "\t15\t16\tminimum\r" << false;
}

void TestRecords::parse()
{
    QFETCH(QString, line);
    QFETCH(bool, good);
    QCOMPARE(GameRecord::parse(line.toStdString()).has_value(), good);
}

void TestRecords::figures()
{
    const RecordFigures f = RecordFigures::of({finished(15, 16), game(4, 14, Outcome::GivenUp),
        finished(14, 14), finished(18, 15), finished(15, 13)});
    QCOMPARE(f.finished, 4);
    QCOMPARE(f.givenUp, 1);
    QCOMPARE(f.best, 14);
    QCOMPARE(f.atOrUnder, 2);
    QCOMPARE(f.average(), std::string("15.5"));
    QCOMPARE(f.playerGames, (std::map<int, int> {{14, 1}, {15, 2}, {18, 1}}));
    QCOMPARE(f.programGames, (std::map<int, int> {{13, 1}, {14, 1}, {15, 1}, {16, 1}}));
    QCOMPARE(f.gameLine(finished(15, 13)),
        std::string("Game 4: 15 matches, the program needed 13. Best 14, average 15.5."));
}

void TestRecords::average_data()
{
    QTest::addColumn<std::vector<int>>("matches");
    QTest::addColumn<QString>("average");
    QTest::newRow("none") << std::vector<int> {} << "0.0";
    QTest::newRow("one") << std::vector<int> {13} << "13.0";
    QTest::newRow("thirds down") << std::vector<int> {15, 16, 16} << "15.7";
    QTest::newRow("thirds up") << std::vector<int> {15, 15, 16} << "15.3";
    QTest::newRow("half up") << std::vector<int> {15, 15, 15, 16, 16, 16, 16, 16, 16, 16, 16, 16,
        16, 16, 16, 16, 16, 16, 16, 16}
                             << "15.9"; // 317 / 20 = 15.85
    QTest::newRow("large") << std::vector<int>(100000, 21) << "21.0";
}

void TestRecords::average()
{
    QFETCH(std::vector<int>, matches);
    QFETCH(QString, average);
    RecordFigures f;
    for (int m : matches)
        f.add(finished(m, 16));
    QCOMPARE(QString::fromStdString(f.average()), average);
}

void TestRecords::text_data()
{
    QTest::addColumn<std::vector<GameRecord>>("records");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << std::vector<GameRecord> {}
                          << "Games finished: 0\n"
                             "Given up: 0\n";
    QTest::newRow("given up only") << std::vector<GameRecord> {game(2, 14, Outcome::GivenUp)}
                                   << "Games finished: 0\n"
                                      "Given up: 1\n";
    QTest::newRow("one") << std::vector<GameRecord> {finished(17, 16)}
                         << "Games finished: 1\n"
                            "Best: 17 matches\n"
                            "Average: 17.0 matches\n"
                            "At or under the program's count: 0 of 1\n"
                            "Given up: 0\n";
    QTest::newRow("many") << std::vector<GameRecord> {finished(14, 15), finished(16, 15),
        game(5, 13, Outcome::GivenUp), finished(17, 17)}
                          << "Games finished: 3\n"
                             "Best: 14 matches\n"
                             "Average: 15.7 matches\n"
                             "At or under the program's count: 2 of 3\n"
                             "Given up: 1\n";
}

void TestRecords::text()
{
    QFETCH(std::vector<GameRecord>, records);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(RecordFigures::of(records).text()), text);
}

void TestRecords::puzzleEndsGames()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    std::vector<GameRecord> ended;
    std::vector<std::size_t> messagesAtEnd;
    puzzle.setOnGameEnded([&](const GameRecord &record) {
        ended.push_back(record);
        messagesAtEnd.push_back(platform.messages().size());
    });
    puzzle.setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // "A" strongest
    QVERIFY(ended.empty()); // the silent solve ends no game

    // A finished game: reported before its verdict is shown.
    for (int p = 0; p < 7; ++p) {
        puzzle.PlayerGridClick(1, p);
        puzzle.PlayerGridClick(2, p + 1);
    }
    QCOMPARE(int(ended.size()), 1);
    QCOMPARE(messagesAtEnd[0], std::size_t(0));
    QCOMPARE(platform.messages().size(), std::size_t(1));
    QCOMPARE(ended[0], (GameRecord {{}, 7, puzzle.bestCount(), Outcome::Minimum}));

    // Solve after the verdict, Start over, New players and Solve with no
    // match end nothing.
    puzzle.SolveBtnClick();
    puzzle.RestartBtnClick();
    puzzle.NewBtnClick();
    puzzle.SolveBtnClick();
    puzzle.PlayerGridClick(1, 0);
    puzzle.PlayerGridClick(2, 1);
    puzzle.RestartBtnClick();
    QCOMPARE(int(ended.size()), 1);

    // Given up: Solve with two matches played.
    for (int p = 0; p < 2; ++p) {
        puzzle.PlayerGridClick(1, p);
        puzzle.PlayerGridClick(2, p + 2);
    }
    const int best = puzzle.bestCount();
    puzzle.SolveBtnClick();
    QCOMPARE(int(ended.size()), 2);
    QCOMPARE(ended[1], (GameRecord {{}, 2, best, Outcome::GivenUp}));
    QCOMPARE(puzzle.matchCount(), best); // the solve itself runs as ever
}

QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"
