/*
 * Checks, without touching a file, how game records become text and back, how single lines are
 * classed, how figures add up, and when a puzzle reports a game as ended. The table tests pass one
 * line or time through the parser and compare the fields, or the text written again. The last two
 * tests drive a puzzle by clicks on a fake platform and collect the records it hands to its
 * callback; the final one feeds these into the figures. Each test builds its own objects, so the
 * tests share no state and can run in any order.
 */
#include "DrivenPuzzle.h"
#include "GameRecord.h"
#include "Puzzle.h"
#include "RecordFigures.h"
#include "RecordLine.h"

#include <QTest>

#include <string>
#include <vector>

// Lets a test table hold this enum in a column, as lineKinds needs. The macro specialises a Qt
// template, so it stands outside any namespace.
Q_DECLARE_METATYPE(RecordLine::Kind)

namespace {

// Sets the first four fields and leaves the rest at their defaults: attempt 1, no hints, no game
// played out and no extra columns. The fixed time keeps the expected lines constant.
GameRecord game(int matches, int bestCount, Outcome outcome)
{
    return GameRecord {"2026-05-01T10:20:00Z", matches, bestCount, outcome};
}

// Takes the outcome from the puzzle's own rule, because parse() refuses a line whose verdict
// disagrees with its counts; 15 matches against the program's 16 give "minimum", for example.
GameRecord finished(int matches, int bestCount)
{
    return game(matches, bestCount, Puzzle::verdictFor(matches, bestCount));
}

} // namespace

// QTest runs the private slots as tests, except those ending in _data, which supply the rows for
// the slot named before the suffix.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void lineRoundTrip();
    void gameColumns_data();
    void gameColumns();
    void parse_data();
    void parse();
    void figures();
    void average_data();
    void average();
    void times_data();
    void times();
    void lineKinds_data();
    void lineKinds();
    void puzzleEndsGames();
    void onlyFairGamesSetABest();
};

// Writing a record and parsing the line must give back an equal record, with columns it cannot
// interpret included. The two literal lines at the end pin the format itself, which a matching
// mistake in writer and parser would otherwise hide.
void TestRecords::lineRoundTrip()
{
    GameRecord later = finished(15, 16);
    later.time = "2026-05-01T10:20:00.123456Z";
    // Extra text keeps its leading tab, so it can be appended to a line as it stands. An order
    // followed by an empty list of matches does not make up a game, so all of this must come back
    // as extra.
    later.extra = "\tHGFEDCBA\t\tx";
    // H strongest, then G, ...; three matches, winners first.
    GameRecord played = game(3, 14, Outcome::GivenUp);
    played.attempt = 2;
    played.hints = 3;
    // The first list holds each player's strength by index, 7 the highest, while the text names
    // players from strongest to weakest. Player 0 is A with strength 0, so the order reads
    // HGFEDCBA, and the pair {7, 0} is H beating A, written "HA".
    played.game = PlayedGame {{0, 1, 2, 3, 4, 5, 6, 7}, {{7, 0}, {2, 1}, {6, 5}}, Outcome::GivenUp};
    GameRecord playedLater = played;
    playedLater.extra = "\tx\ty";
    for (const GameRecord &record : {finished(12, 12), finished(15, 16), finished(16, 15),
             finished(21, 17), game(3, 14, Outcome::GivenUp), later, played, playedLater}) {
        const std::string line = record.line();
        QCOMPARE(GameRecord::parse(line), std::optional<GameRecord>(record));
    }
    // The attempt and the hints are written even at their defaults, 1 and 0; the game's columns
    // are left out when there is no game.
    QCOMPARE(finished(15, 16).line(), std::string("2026-05-01T10:20:00Z\t15\t16\tminimum\t1\t0"));
    QCOMPARE(played.line(),
        std::string("2026-05-01T10:20:00Z\t3\t14\tgiven-up\t2\t3\tHGFEDCBA\tHA CB GF"));
}

// The rows share a game given up after three matches, so a valid game needs an order of eight
// different players and three pairs, winner first. When these disagree the line is still a good
// record, and the columns move unread into extra.
void TestRecords::gameColumns_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("attempt");
    QTest::addColumn<int>("hints");
    QTest::addColumn<QString>("order"); // empty: no game
    QTest::addColumn<QString>("played");
    QTest::addColumn<QString>("extra");
    const QString t = QStringLiteral("2026-05-01T10:20:00.123456Z\t3\t14\tgiven-up");
    QTest::newRow("a line of 1.1.0") << "2026-05-01T10:20:00Z\t3\t14\tgiven-up" << 1 << 0 << ""
                                     << ""
                                     << "";
    QTest::newRow("no game") << t + "\t1\t0" << 1 << 0 << ""
                             << ""
                             << "";
    // The order puts C before A, H before B and G before D, so each pair names the stronger player
    // first, and there are three pairs for three matches.
    QTest::newRow("a game") << t + "\t2\t1\tCAHBGDFE\tCA HB GD" << 2 << 1 << "CAHBGDFE"
                            << "CA HB GD"
                            << "";
    QTest::newRow("a later version's columns")
        << t + "\t1\t0\tCAHBGDFE\tCA HB GD\tx\t" << 1 << 0 << "CAHBGDFE"
        << "CA HB GD"
        << "\tx\t";
    // What does not agree is no game, and is kept as it is.
    QTest::newRow("a player twice") << t + "\t1\t0\tCAHBGDFC\tCA HB GD" << 1 << 0 << ""
                                    << ""
                                    << "\tCAHBGDFC\tCA HB GD";
    QTest::newRow("a loser first") << t + "\t1\t0\tCAHBGDFE\tAC HB GD" << 1 << 0 << ""
                                   << ""
                                   << "\tCAHBGDFE\tAC HB GD";
    // Two pairs cannot be the game of a record that says three matches, although both pairs agree
    // with the order.
    QTest::newRow("a match missing") << t + "\t1\t0\tCAHBGDFE\tCA HB" << 1 << 0 << ""
                                     << ""
                                     << "\tCAHBGDFE\tCA HB";
    QTest::newRow("commas") << t + "\t1\t0\tCAHBGDFE\tCA,HB,GD" << 1 << 0 << ""
                            << ""
                            << "\tCAHBGDFE\tCA,HB,GD";
    QTest::newRow("an order alone") << t + "\t1\t0\tCAHBGDFE" << 1 << 0 << ""
                                    << ""
                                    << "\tCAHBGDFE";
}

void TestRecords::gameColumns()
{
    QFETCH(QString, line);
    QFETCH(int, attempt);
    QFETCH(int, hints);
    QFETCH(QString, order);
    QFETCH(QString, played);
    QFETCH(QString, extra);
    const auto record = GameRecord::parse(line.toStdString());
    QVERIFY(record);
    QCOMPARE(record->attempt, attempt);
    QCOMPARE(record->hints, hints);
    // An empty order in the table means that no game is expected; any column text then has to
    // appear in extra, checked below.
    QCOMPARE(record->game.has_value(), !order.isEmpty());
    if (record->game) {
        QCOMPARE(GameRecord::orderText(*record->game), order.toStdString());
        QCOMPARE(GameRecord::playedText(*record->game), played.toStdString());
        // The outcome is not written a second time in the game's columns; it has to be carried
        // over from the record's fourth field.
        QCOMPARE(record->game->outcome, record->outcome);
    }
    QCOMPARE(record->extra, extra.toStdString());
    // A line is written back as it was read, except that one from before the attempt and hints
    // gains "\t1\t0". The test for attempt 1 matters: the row with "\t2\t1" also lacks that text,
    // yet nothing may be added to it.
    QCOMPARE(record->line(),
        line.toStdString().find("\t1\t0") == std::string::npos && attempt == 1
            ? line.toStdString() + "\t1\t0"
            : line.toStdString());
}

// One line per row, and whether it is a record at all. Most bad rows differ from a good line in
// one place, so that a failure points at the rule that was broken.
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
    // A later version's columns after the four: kept, not read.
    // Since 1.1.0 the attempt and the hints follow, then the game.
    QTest::newRow("attempt and hints") << t + "\t15\t16\tminimum\t1\t0" << true;
    QTest::newRow("a practice game with hints") << t + "\t15\t16\tminimum\t9999\t9999" << true;
    QTest::newRow("with the game and more") << t + "\t15\t16\tminimum\t1\t0\tx\ty\tz" << true;
    // An attempt runs from 1 to 9999, while hints may be 0. If an attempt is there, the hints must
    // be too, and both must be counts; a line may stop after the outcome but not after a fifth
    // field.
    QTest::newRow("attempt 0") << t + "\t15\t16\tminimum\t0\t0" << false;
    QTest::newRow("attempt 10000") << t + "\t15\t16\tminimum\t10000\t0" << false;
    QTest::newRow("hints not a count") << t + "\t15\t16\tminimum\t1\tx" << false;
    QTest::newRow("attempt without hints") << t + "\t15\t16\tminimum\t1" << false;
    QTest::newRow("five fields") << t + "\t15\t16\tminimum\tx" << false;
    QTest::newRow("an empty fifth field") << t + "\t15\t16\tminimum\t" << false;
    QTest::newRow("spaces for tabs") << t + " 15 16 minimum" << false;
    QTest::newRow("a microsecond") << "2026-05-01T10:20:00.000001Z\t15\t16\tminimum" << true;
    QTest::newRow("a tenth") << "2026-05-01T10:20:00.5Z\t15\t16\tminimum" << true;
    // A fraction may have one to nine digits; ten, or a point with none, are refused.
    QTest::newRow("nine places") << "2026-05-01T10:20:00.123456789Z\t15\t16\tminimum" << true;
    QTest::newRow("ten places") << "2026-05-01T10:20:00.1234567890Z\t15\t16\tminimum" << false;
    QTest::newRow("a point and no places") << "2026-05-01T10:20:00.Z\t15\t16\tminimum" << false;
    QTest::newRow("a comma for the point") << "2026-05-01T10:20:00,5Z\t15\t16\tminimum" << false;
    QTest::newRow("no zone") << "2026-05-01T10:20:00\t15\t16\tminimum" << false;
    QTest::newRow("no zone after a fraction") << "2026-05-01T10:20:00.5\t15\t16\tminimum" << false;
    QTest::newRow("slashes for dashes") << "2026/05/01T10:20:00Z\t15\t16\tminimum" << false;
    QTest::newRow("a space for the T") << "2026-05-01 10:20:00Z\t15\t16\tminimum" << false;
    QTest::newRow("month 13") << "2026-13-01T10:20:00Z\t15\t16\tminimum" << false;
    QTest::newRow("day 32") << "2026-05-32T10:20:00Z\t15\t16\tminimum" << false;
    QTest::newRow("hour 24") << "2026-05-01T24:20:00Z\t15\t16\tminimum" << false;
    QTest::newRow("letters in the time") << "2026-0a-01T10:20:00Z\t15\t16\tminimum" << false;
    QTest::newRow("not a number") << t + "\tfifteen\t16\tminimum" << false;
    QTest::newRow("trailing letter") << t + "\t15x\t16\tminimum" << false;
    QTest::newRow("negative") << t + "\t-5\t16\tminimum" << false;
    QTest::newRow("a plus sign") << t + "\t+5\t16\tgiven-up" << false;
    QTest::newRow("no matches") << t + "\t0\t16\tminimum" << false;
    // No game holds more than 9,999 matches, however long a player plays.
    QTest::newRow("the most a game holds") << t + "\t9999\t16\tover-goal" << true;
    QTest::newRow("more than a game holds") << t + "\t10000\t16\tover-goal" << false;
    QTest::newRow("a ten-digit match count") << t + "\t1000000000\t16\tgiven-up" << false;
    QTest::newRow("999,999,999 matches") << t + "\t999999999\t16\tover-goal" << false;
    // The value does not fit a 32-bit int, so it has to be refused and not wrapped round into some
    // plausible count.
    QTest::newRow("too big for an int") << t + "\t99999999999\t16\tminimum" << false;
    // Eight players are ranked in seven matches at the very least.
    QTest::newRow("finished in seven") << t + "\t7\t12\tminimum" << true;
    // The limit of seven is for finished games; a game given up may have fewer, as the "given up"
    // row with one match shows.
    QTest::newRow("finished in six") << t + "\t6\t12\tminimum" << false;
    // The program's count is accepted from 12 to 17, and these two rows stand just outside each
    // end.
    QTest::newRow("program below 12") << t + "\t11\t11\tminimum" << false;
    QTest::newRow("program above 17") << t + "\t18\t18\tminimum" << false;
    QTest::newRow("unknown outcome") << t + "\t15\t16\twon" << false;
    // Both counts are in range here, so it is the verdict that fails: 17 matches are more than the
    // program's 16, so they cannot be the minimum.
    QTest::newRow("verdict against counts") << t + "\t17\t16\tminimum" << false;
    QTest::newRow("under-goal at 20") << t + "\t20\t16\tunder-goal" << false;
    // The parser itself takes no carriage return. RecordLine::classify accepts one at the end of a
    // line, as its CRLF rows show.
    QTest::newRow("carriage return") << t + "\t15\t16\tminimum\r" << false;
}

void TestRecords::parse()
{
    QFETCH(QString, line);
    QFETCH(bool, good);
    QCOMPARE(GameRecord::parse(line.toStdString()).has_value(), good);
}

// The given-up game adds to its own count and to nothing else: the 14 among the program's games
// comes from the finished game of 14. The average is 62 matches over 4 games, 15.5, held as 155
// tenths. At or under the program are 15 against 16 and 14 against 14.
void TestRecords::figures()
{
    const RecordFigures f = RecordFigures::of({finished(15, 16), game(4, 14, Outcome::GivenUp),
        finished(14, 14), finished(18, 15), finished(15, 13)});
    QCOMPARE(f.finished, 4);
    QCOMPARE(f.givenUp, 1);
    QCOMPARE(f.best, 14);
    QCOMPARE(f.atOrUnder, 2);
    QCOMPARE(f.averageTenths(), 155);
    QCOMPARE(f.playerGames(), (std::map<int, int> {{14, 1}, {15, 2}, {18, 1}}));
    QCOMPARE(f.programGames(), (std::map<int, int> {{13, 1}, {14, 1}, {15, 1}, {16, 1}}));
}

// The average is a whole number of tenths, rounded to the nearest with halves going up: 47 / 3 =
// 15.67 gives 157, and 46 / 3 = 15.33 gives 153. With no games it is 0, not a division by zero.
void TestRecords::average_data()
{
    QTest::addColumn<std::vector<int>>("matches");
    QTest::addColumn<long long>("tenths");
    QTest::newRow("none") << std::vector<int> {} << 0LL;
    QTest::newRow("one") << std::vector<int> {13} << 130LL;
    QTest::newRow("thirds down") << std::vector<int> {15, 16, 16} << 157LL;
    QTest::newRow("thirds up") << std::vector<int> {15, 15, 16} << 153LL;
    QTest::newRow("half up") << std::vector<int> {15, 15, 15, 16, 16, 16, 16, 16, 16, 16, 16, 16,
        16, 16, 16, 16, 16, 16, 16, 16}
                             << 159LL; // 317 / 20 = 15.85
    QTest::newRow("large") << std::vector<int>(100000, 21) << 210LL;
    // The sum is 999,900,000, which fits 32 bits, but ten times that is 9,999,000,000, which does
    // not; working out tenths needs a wider type.
    QTest::newRow("the longest games")
        << std::vector<int>(100000, GameRecord::MostMatches) << 99990LL;
}

void TestRecords::average()
{
    QFETCH(std::vector<int>, matches);
    QFETCH(long long, tenths);
    RecordFigures f;
    for (int m : matches)
        f.add(finished(m, 16));
    QCOMPARE(f.averageTenths(), tenths);
}

// Times count microseconds since 1970, given as whole seconds times a million plus the fraction.
// The qint64 comes first in each product so that the multiplication is done in 64 bits.
void TestRecords::times_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<QString>("written"); // as records write it again
    QTest::newRow("1970") << "1970-01-01T00:00:00Z" << qint64(0) << "1970-01-01T00:00:00.000000Z";
    QTest::newRow("a leap day") << "2024-02-29T12:00:00Z" << qint64(1709208000) * 1000000
                                << "2024-02-29T12:00:00.000000Z";
    // The digits after the point are a fraction, not a number of microseconds: ".25" is 250,000.
    // The seconds are 43,200 more than in the row above, the twelve hours from noon on the leap
    // day to midnight.
    QTest::newRow("after a leap day")
        << "2024-03-01T00:00:00.25Z" << qint64(1709251200) * 1000000 + 250000
        << "2024-03-01T00:00:00.250000Z";
    QTest::newRow("the end of a year")
        << "2026-12-31T23:59:59.999999Z" << qint64(1798761599) * 1000000 + 999999
        << "2026-12-31T23:59:59.999999Z";
    // The value is cut and not rounded; rounding would give 123457.
    QTest::newRow("nanoseconds cut to micro")
        << "2026-05-01T10:20:00.123456789Z" << qint64(1777630800) * 1000000 + 123456
        << "2026-05-01T10:20:00.123456Z";
}

void TestRecords::times()
{
    QFETCH(QString, time);
    QFETCH(qint64, micros);
    QFETCH(QString, written);
    // Compared as an optional because 0 is a valid time, that of the 1970 row, and must differ
    // from the empty result for text that is no time.
    QCOMPARE(GameRecord::timeValue(time.toStdString()), std::optional<std::int64_t>(micros));
    QCOMPARE(QString::fromStdString(GameRecord::timeText(micros)), written);
    QVERIFY(GameRecord::validTime(GameRecord::timeText(micros)));
    QCOMPARE(GameRecord::timeValue("2026/05/01T10:20:00Z"), std::optional<std::int64_t>());
}

void TestRecords::lineKinds_data()
{
    using Kind = RecordLine::Kind;
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Kind>("kind");
    // The header is copied by pointer and length, so nothing depends on a terminating zero.
    const QByteArray header(GameRecord::Header.data(), qsizetype(GameRecord::Header.size()));
    const QByteArray record = "2026-05-01T10:20:00Z\t15\t16\tminimum";
    QTest::newRow("record") << record << Kind::Record;
    QTest::newRow("record, CRLF") << record + '\r' << Kind::Record;
    QTest::newRow("record, attempt and hints") << record + "\t2\t1" << Kind::Record;
    QTest::newRow("record, later columns")
        << record + "\t1\t0\tHGFEDCBA\tHG\tAB,CD" << Kind::Record;
    QTest::newRow("record, attempt not a count") << record + "\tHGFEDCBA" << Kind::Damaged;
    QTest::newRow("header") << header << Kind::Header;
    QTest::newRow("header, CRLF") << header + '\r' << Kind::Header;
    QTest::newRow("header, later columns") << header + "\torder" << Kind::Header;
    QTest::newRow("blank") << QByteArray() << Kind::Blank;
    QTest::newRow("blank, CRLF") << QByteArray("\r") << Kind::Blank;
    // One CR belongs to the line's ending. After it is taken off, the second remains, and the line
    // is neither blank nor a record.
    QTest::newRow("two CRs") << QByteArray("\r\r") << Kind::Damaged;
    QTest::newRow("a header without its columns") << QByteArray("# time") << Kind::Damaged;
    QTest::newRow("a tab first") << "\t" + record << Kind::Damaged;
    QTest::newRow("garbage") << QByteArray("garbage") << Kind::Damaged;
}

void TestRecords::lineKinds()
{
    QFETCH(QByteArray, line);
    QFETCH(RecordLine::Kind, kind);
    // The flag says whether the text is just the beginning of a longer line; here it is the whole
    // line.
    QCOMPARE(RecordLine::classify(line.toStdString(), false), kind);
    // Judged from its first bytes, a longer line is what they say; past them
    const std::string longer = line.toStdString() + std::string(1000, 'x');
    // without the end of the fields it reads (the header's four, a record's
    // six), it is damaged.
    const int fields = kind == RecordLine::Kind::Header ? 4 : 6;
    // The plain record has three tabs, so the added x's run on from its outcome and it becomes
    // damaged. The row with later columns has eight tabs, so its six fields end before the x's and
    // it stays a record.
    QCOMPARE(RecordLine::classify(std::string_view(longer).substr(0, RecordLine::HeadLimit), true),
        line.count('\t') >= fields ? kind : RecordLine::Kind::Damaged);
}

void TestRecords::puzzleEndsGames()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    std::vector<GameRecord> ended;
    std::vector<std::size_t> messagesAtEnd;
    // Notes how many messages had been shown at the moment of the call, which lets the test check
    // the order of report and verdict and not just that both happened.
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
    PlayedGame seven {{7, 6, 5, 4, 3, 2, 1, 0}, {}, Outcome::Minimum};
    for (int p = 0; p < 7; ++p)
        seven.matches.push_back({p, p + 1});
    // The puzzle leaves the time empty, so the line below starts with a tab. The program's count
    // is read from the puzzle and not written as a number here.
    QCOMPARE(ended[0], (GameRecord {{}, 7, puzzle.bestCount(), Outcome::Minimum, 1, 0, seven}));
    QCOMPARE(ended[0].line(),
        std::string("\t7\t") + std::to_string(puzzle.bestCount())
            + "\tminimum\t1\t0\tABCDEFGH\tAB BC CD DE EF FG GH");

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
        // Pairs 0 with 2 and 1 with 3, two different matches that cannot rank eight players, so
        // the game is still open when Solve is pressed.
        puzzle.PlayerGridClick(1, p);
        puzzle.PlayerGridClick(2, p + 2);
    }
    const int best = puzzle.bestCount();
    puzzle.SolveBtnClick();
    QCOMPARE(int(ended.size()), 2);
    // The third attempt on these players: a solve, then a match, were seen before it.
    QCOMPARE(ended[1].attempt, 3);
    QCOMPARE(ended[1].hints, 0);
    // The record must hold the player's two matches. Solve then plays the program's own matches on
    // the same puzzle, which is why matchCount() no longer says 2 afterwards.
    QCOMPARE(ended[1].counts(), (GameRecord::Counts {2, best, Outcome::GivenUp, 3, 0}));
    QCOMPARE(puzzle.matchCount(), best); // the solve itself runs as ever
}

// A second attempt on players already seen, and a game with a hint, take
// fewer matches than the fair game before them, and leave its best as it was.
void TestRecords::onlyFairGamesSetABest()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    std::vector<GameRecord> ended;
    puzzle.setOnGameEnded([&](const GameRecord &record) { ended.push_back(record); });
    // Plays one whole game in seven matches; with the order in aFirst the last click ends it and
    // the callback adds its record.
    const auto neighbours = [&puzzle] {
        for (int p = 0; p < 7; ++p) {
            puzzle.PlayerGridClick(1, p);
            puzzle.PlayerGridClick(2, p + 1);
        }
    };
    const std::array<int, 8> aFirst {7, 6, 5, 4, 3, 2, 1, 0};

    // Fair: a known match replayed, then the seven neighbours.
    puzzle.setStrength(aFirst);
    // The same match comes again first in the chain, and a repeat counts, so this game takes 1 + 7
    // = 8 matches. The practice games take 7, which would beat it if they were allowed to.
    puzzle.PlayerGridClick(1, 0);
    puzzle.PlayerGridClick(2, 1);
    neighbours();
    // New players, Solve at no match, Start over: the order is known.
    puzzle.setStrength(aFirst);
    puzzle.SolveBtnClick();
    puzzle.RestartBtnClick();
    neighbours();
    // Start over after a match makes practice too.
    puzzle.setStrength(aFirst);
    puzzle.PlayerGridClick(1, 0);
    puzzle.PlayerGridClick(2, 1);
    puzzle.RestartBtnClick();
    neighbours();
    // A hint shown, even before the first match.
    puzzle.setStrength(aFirst);
    puzzle.showHint();
    neighbours();
    // Four games played to their end; the Solve and the Start over between them report nothing.
    QCOMPARE(int(ended.size()), 4);
    QCOMPARE(ended[0].counts().fair(), true);
    QCOMPARE(ended[1].attempt, 2);
    QCOMPARE(ended[2].attempt, 2);
    QCOMPARE(ended[3].attempt, 1);
    QCOMPARE(ended[3].hints, 1);

    RecordFigures figures;
    for (const GameRecord &record : ended) {
        figures.add(record);
        // The record is added before the question is put, so newBest() must recognise a best that
        // the figures already include. The loop goes by reference, so comparing addresses singles
        // out the first game.
        QCOMPARE(figures.newBest(record.counts()), &record == &ended[0]);
    }
    QCOMPARE(figures.finished, 4);
    QCOMPARE(figures.practice, 3);
    // Four finished less three practice games. Best, average and distribution come from that one
    // game; with the practice games the average would be 29 / 4 = 7.25 and not 8.
    QCOMPARE(figures.counted(), 1);
    QCOMPARE(figures.best, 8);
    QCOMPARE(figures.averageTenths(), 80);
    QCOMPARE(figures.atOrUnder, int(8 <= puzzle.bestCount()));
    QCOMPARE(figures.playerGames(), (std::map<int, int> {{8, 1}}));

    // A hint after the verdict is no hint during a game; the next attempt starts with none.
    puzzle.showHint();
    // Still the one hint from the last game, as the hint just shown came after its verdict.
    QCOMPARE(puzzle.hintsShown(), 1);
    puzzle.NewBtnClick();
    QCOMPARE(puzzle.hintsShown(), 0);
    QCOMPARE(puzzle.attempt(), 1);
}

// This main creates no application object; the tests need neither an event loop nor the
// application's path.
QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"
