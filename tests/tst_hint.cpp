#include "FittingOrders.h"
#include "Hint.h"
#include "PerfectPlay.h"
#include "ResultsOf.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <random>

namespace {

constexpr int Players = Results::Players;

// Orders as rank lists, strongest first, that agree with every result, and
// of those the ones where x stands above y.
struct Count
{
    int orders = 0;
    int xAboveY = 0;
};

Count countByHand(const Results &results, int x, int y)
{
    std::array<int, Players> order {0, 1, 2, 3, 4, 5, 6, 7};
    Count count;
    do {
        std::array<int, Players> rank {};
        for (int r = 0; r < Players; ++r)
            rank[order[r]] = r;
        bool fits = true;
        for (int a = 0; a < Players && fits; ++a) {
            for (int b = 0; b < Players && fits; ++b)
                fits = !results.beats(a, b) || rank[a] < rank[b];
        }
        if (fits) {
            ++count.orders;
            count.xAboveY += rank[x] < rank[y];
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return count;
}

} // namespace

class TestHint : public QObject
{
    Q_OBJECT

private slots:
    void hint_data();
    void hint();
    void agreesWithEveryOrder();
};

void TestHint::hint_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("moreMatches");
    QTest::addColumn<QString>("pair"); // empty once the order is fixed

    // Every pair splits the 8! orders in halves and keeps 16: the first pair.
    QTest::newRow("no results") << QStringList {} << 40320 << 16 << "AB";
    // Half the orders remain; only pairs apart from A and B still split evenly.
    QTest::newRow("one result") << QStringList {"AB"} << 20160 << 15 << "CD";
    // The most even split, B against D, would cost a match: of D, E and F,
    // who all keep 12, the first pair.
    QTest::newRow("an even split that costs a match")
        << QStringList {"AB", "BC", "HG"} << 3360 << 12 << "DE";
    QTest::newRow("seven results")
        << QStringList {"AH", "DG", "BC", "CE", "BD", "EH", "FG"} << 315 << 9 << "CF";
    // One match more than the information bound, ceil(log2 1680) = 11.
    QTest::newRow("more than the bound")
        << QStringList {"AF", "BC", "BF", "DE", "AB"} << 1680 << 12 << "CF";
    // H may stand at any of 8 places; against D it is above in 4 of them.
    QTest::newRow("a chain of seven")
        << QStringList {"AB", "BC", "CD", "DE", "EF", "FG"} << 8 << 3 << "DH";
    // C and D both lie between B and E.
    QTest::newRow("one pair open")
        << QStringList {"AB", "BC", "BD", "CE", "DE", "EF", "FG", "GH"} << 2 << 1 << "CD";
    QTest::newRow("results that fix the order")
        << QStringList {"AB", "BC", "CD", "DE", "EF", "FG", "GH"} << 1 << 0 << "";
    QTest::newRow("another order, one result known already")
        << QStringList {"CA", "AB", "BD", "DH", "HE", "EG", "GF", "CF"} << 1 << 0 << "";
}

void TestHint::hint()
{
    QFETCH(QStringList, results);
    QFETCH(int, orders);
    QFETCH(int, moreMatches);
    QFETCH(QString, pair);

    const Hint hint(resultsOf(results));
    QCOMPARE(hint.orders(), orders);
    QCOMPARE(hint.moreMatches(), moreMatches);
    QCOMPARE(hint.complete(), orders == 1);
    QCOMPARE(hint.first() < 0 ? QString() : pairText(hint.first(), hint.second()), pair);
}

// For results of seeded games, the count and the chosen pair's split match a
// walk through all 40,320 orders; the pair keeps best play's worst case, and
// no other pair that keeps it splits more evenly.
void TestHint::agreesWithEveryOrder()
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng {seed};
        std::array<int, Players> strength {0, 1, 2, 3, 4, 5, 6, 7};
        for (int n = Players - 1; n >= 1; --n)
            std::swap(strength[n], strength[rng() % unsigned(n + 1)]);
        Results results;
        const int matches = int(seed % 10);
        for (int m = 0; m < matches; ++m) {
            const int x = int(rng() % Players);
            const int y = (x + 1 + int(rng() % (Players - 1))) % Players;
            results.add(strength[x] > strength[y] ? x : y, strength[x] > strength[y] ? y : x);
        }

        const Hint hint(results);
        const PerfectPlay play(results);
        QCOMPARE(hint.moreMatches(), play.worstCase());
        QVERIFY(play.keeps(hint.first(), hint.second()));
        const Count chosen = countByHand(results, hint.first(), hint.second());
        QCOMPARE(hint.orders(), chosen.orders);
        const int worse = std::max(chosen.xAboveY, chosen.orders - chosen.xAboveY);
        for (const auto &[x, y] : play.keepingMatches()) {
            const Count c = countByHand(results, x, y);
            const int w = std::max(c.xAboveY, c.orders - c.xAboveY);
            QVERIFY2(w >= worse, qPrintable(QStringLiteral("seed %1").arg(seed)));
            // Ties go to the first pair.
            if (w == worse)
                QVERIFY(std::pair(hint.first(), hint.second()) <= std::pair(x, y));
        }
    }
}

QTEST_APPLESS_MAIN(TestHint)
#include "tst_hint.moc"
