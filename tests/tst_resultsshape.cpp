/*
 * Checks that two sets of match results get equal codes exactly when one turns into the other by
 * renaming players. The table-driven test compares hand-picked pairs, both alike and different,
 * while the random test renames generated results and also reads each code back into results. Both
 * go through ResultsShape::of, so they compare codes with each other and never against a literal
 * code.
 */
#include "ResultsOf.h"
#include "ResultsShape.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <random>

class TestResultsShape : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void renamingKeepsTheShape();
};

void TestResultsShape::shapes_data()
{
    QTest::addColumn<QStringList>("one");
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<bool>("same");

    QTest::newRow("one result each") << QStringList {"AB"} << QStringList {"HC"} << true;
    QTest::newRow("two pairs") << QStringList {"AB", "CD"} << QStringList {"GE", "FH"} << true;
    QTest::newRow("a chain and a pair")
        << QStringList {"AB", "BC", "DE"} << QStringList {"FG", "HA", "BH"} << true;
    // One over two is not two over one.
    QTest::newRow("turned upside down")
        << QStringList {"AB", "AC"} << QStringList {"AC", "BC"} << false;
    QTest::newRow("a chain or two pairs")
        << QStringList {"AB", "BC"} << QStringList {"AB", "CD"} << false;
    // Both crowns of four: each winner over two losers, around a ring or not.
    QTest::newRow("a ring or two pairs of pairs")
        << QStringList {"AE", "AF", "BF", "BG", "CG", "CH", "DH", "DE"}
        << QStringList {"AE", "AF", "BE", "BF", "CG", "CH", "DG", "DH"} << false;
    // Here A B C D become H G F E and E F G H become A B C D, so AE turns into HA and DE into EA.
    QTest::newRow("the same ring")
        << QStringList {"AE", "AF", "BF", "BG", "CG", "CH", "DH", "DE"}
        << QStringList {"HA", "HB", "GB", "GC", "FC", "FD", "ED", "EA"} << true;
}

void TestResultsShape::shapes()
{
    QFETCH(QStringList, one);
    QFETCH(QStringList, other);
    QFETCH(bool, same);

    QCOMPARE(ResultsShape::of(resultsOf(one)) == ResultsShape::of(resultsOf(other)), same);
}

// Results of seeded random matches under every kind of renaming keep their
// code, and the code read back names every winner before its losers and has
// the same code again.
void TestResultsShape::renamingKeepsTheShape()
{
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 rng {7};
    for (int round = 0; round < 2000; ++round) {
        std::array<int, 8> strength {0, 1, 2, 3, 4, 5, 6, 7};
        std::shuffle(strength.begin(), strength.end(), rng);
        std::array<int, 8> name {0, 1, 2, 3, 4, 5, 6, 7};
        std::shuffle(name.begin(), name.end(), rng);
        Results results;
        Results renamed;
        // Between 0 and 13 matches, so rounds without a result occur too.
        const int matches = int(rng() % 14);
        for (int m = 0; m < matches; ++m) {
            const int x = int(rng() % 8);
            // The offset of 1 to 7 keeps y different from x: x = 6 with an offset of 4 gives 2.
            const int y = (x + 1 + int(rng() % 7)) % 8;
            // The stronger player wins each time, so the results can't form a cycle and a repeated
            // pair has the same winner.
            const int w = strength[x] > strength[y] ? x : y;
            const int l = w == x ? y : x;
            results.add(w, l);
            renamed.add(name[w], name[l]);
        }
        const ResultsShape::Code code = ResultsShape::of(results);
        QCOMPARE(ResultsShape::of(renamed), code);
        const Results read = ResultsShape::results(code);
        for (int i = 0; i < 8; ++i) {
            // A winner's number must be below its loser's, so no i may beat a smaller j.
            for (int j = 0; j < i; ++j)
                QVERIFY(!read.beats(i, j));
        }
        QCOMPARE(ResultsShape::of(read), code);
    }
}

QTEST_APPLESS_MAIN(TestResultsShape)
#include "tst_resultsshape.moc"
