#include "FittingOrders.h"
#include "PerfectPlay.h"
#include "PerfectSearch.h"
#include "PerfectTable.h"
#include "ResultsOf.h"
#include "ResultsShape.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <climits>

class TestPerfectPlay : public QObject
{
    Q_OBJECT

private slots:
    void publishedValues_data();
    void publishedValues();
    void keepingMatches_data();
    void keepingMatches();
    void everyShapeAgreesWithItsMatches();
};

// Positions whose values are known from the literature on sorting by
// comparisons: S(n) for n unknown players under a fixed chain, M(m, n) for
// merging two chains.
void TestPerfectPlay::publishedValues_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<int>("worstCase");

    QTest::newRow("no result") << QStringList {} << 16;
    QTest::newRow("one result") << QStringList {"AB"} << 15;
    QTest::newRow("four separate pairs") << QStringList {"AB", "CD", "EF", "GH"} << 12;
    QTest::newRow("five under a chain of three")
        << QStringList {"AB", "BC", "CD", "CE", "CF", "CG", "CH"} << 7;
    QTest::newRow("six under a chain of two")
        << QStringList {"AB", "BC", "BD", "BE", "BF", "BG", "BH"} << 10;
    QTest::newRow("seven under one")
        << QStringList {"AB", "AC", "AD", "AE", "AF", "AG", "AH"} << 13;
    QTest::newRow("two chains of four") << QStringList {"AB", "BC", "CD", "EF", "FG", "GH"} << 7;
    QTest::newRow("chains of three and five")
        << QStringList {"AB", "BC", "DE", "EF", "FG", "GH"} << 7;
    QTest::newRow("chains of two and six") << QStringList {"AB", "CD", "DE", "EF", "FG", "GH"} << 6;
    QTest::newRow("one and a chain of seven")
        << QStringList {"BC", "CD", "DE", "EF", "FG", "GH"} << 3;
    QTest::newRow("a full chain") << QStringList {"AB", "BC", "CD", "DE", "EF", "FG", "GH"} << 0;
    // The example where splitting the orders most evenly (B against D) costs a match.
    QTest::newRow("A over B over C, H over G") << QStringList {"AB", "BC", "HG"} << 12;
}

void TestPerfectPlay::publishedValues()
{
    QFETCH(QStringList, results);
    QFETCH(int, worstCase);

    const Results r = resultsOf(results);
    QCOMPARE(PerfectPlay::worstCase(r), worstCase);
    QCOMPARE(PerfectPlay(r).worstCase(), worstCase);
    // The search itself, from nothing remembered, finds the same.
    PerfectSearch search;
    QCOMPARE(search.worstCase(r), worstCase);
}

void TestPerfectPlay::keepingMatches_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("keeping");
    QTest::addColumn<QString>("pair");
    QTest::addColumn<int>("worstCaseWith");

    // Every pair keeps 16: the first match splits any way evenly.
    QStringList all;
    for (int x = 0; x < 8; ++x) {
        for (int y = x + 1; y < 8; ++y)
            all << pairText(x, y);
    }
    QTest::newRow("no result") << QStringList {} << all << "AB" << 16;
    // Only D, E and F, who have no result yet, keep 12; B against D needs 13.
    QTest::newRow("B against D costs a match")
        << QStringList {"AB", "BC", "HG"} << QStringList {"DE", "DF", "EF"} << "BD" << 13;
    // A known result teaches nothing: one match more than now.
    QTest::newRow("A against C is known")
        << QStringList {"AB", "BC", "HG"} << QStringList {"DE", "DF", "EF"} << "AC" << 13;
    QTest::newRow("a full chain") << QStringList {"AB", "BC", "CD", "DE", "EF", "FG", "GH"}
                                  << QStringList {} << "AH" << 1;
    // Binary insertion of A into the chain of seven: only the middle keeps 3.
    QTest::newRow("one and a chain of seven")
        << QStringList {"BC", "CD", "DE", "EF", "FG", "GH"} << QStringList {"AE"} << "AB" << 4;
}

void TestPerfectPlay::keepingMatches()
{
    QFETCH(QStringList, results);
    QFETCH(QStringList, keeping);
    QFETCH(QString, pair);
    QFETCH(int, worstCaseWith);

    const PerfectPlay play(resultsOf(results));
    QStringList kept;
    for (const auto &[x, y] : play.keepingMatches())
        kept << pairText(x, y);
    QCOMPARE(kept, keeping);
    const int x = pair[0].unicode() - 'A';
    const int y = pair[1].unicode() - 'A';
    QCOMPARE(play.worstCaseWith(x, y), worstCaseWith);
    QCOMPARE(play.worstCaseWith(y, x), worstCaseWith);
    QCOMPARE(play.keeps(x, y), keeping.contains(pair));
}

// The table holds the value of each of the 16,999 shapes of results (the
// partial orders of eight up to relabelling), and every value is what the
// matches open from it say: 0 for a fixed order, else one more than the worse
// outcome of the best match. That defines the values, so the table is exact.
// No match makes best play need more than one match more.
void TestPerfectPlay::everyShapeAgreesWithItsMatches()
{
    QCOMPARE(PerfectTable::Shapes, 16999);
    QVERIFY(std::is_sorted(PerfectTable::codes, PerfectTable::codes + PerfectTable::Shapes));
    for (int i = 0; i < PerfectTable::Shapes; ++i) {
        const Results results = ResultsShape::results(PerfectTable::codes[i]);
        QCOMPARE(ResultsShape::of(results), PerfectTable::codes[i]);
        const PerfectPlay play(results);
        QCOMPARE(play.worstCase(), int(PerfectTable::values[i]));
        const int orders = fittingOrders(results);
        QVERIFY(play.worstCase() >= informationBound(orders));
        int best = orders == 1 ? 0 : INT_MAX;
        for (int x = 0; x < 8; ++x) {
            for (int y = x + 1; y < 8; ++y) {
                if (!results.known(x, y))
                    best = std::min(best, play.worstCaseWith(x, y));
                else
                    QCOMPARE(play.keeps(x, y), false);
                // A result only narrows the orders: no match costs more than itself.
                QVERIFY(play.worstCaseWith(x, y) <= play.worstCase() + 1);
            }
        }
        if (play.worstCase() != best)
            QFAIL(qPrintable(QStringLiteral("shape %1: %2, its best match %3")
                                 .arg(PerfectTable::codes[i])
                                 .arg(play.worstCase())
                                 .arg(best)));
    }
}

QTEST_APPLESS_MAIN(TestPerfectPlay)
#include "tst_perfectplay.moc"
