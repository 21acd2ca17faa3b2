#include "Hint.h"
#include "Results.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <random>

namespace {

constexpr int Players = Results::Players;

// Results written as "AB" for A over B.
Results resultsOf(const QStringList &matches)
{
    Results results;
    for (const QString &m : matches)
        results.add(m[0].unicode() - 'A', m[1].unicode() - 'A');
    return results;
}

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
    QTest::addColumn<QString>("text");

    // Every pair splits the 8! orders in halves: the first pair wins.
    QTest::newRow("no results")
        << QStringList {} << 40320
        << "40320 rankings are still possible: any method may need 16 more matches. "
           "Try A against B.";
    // Half the orders remain; only pairs apart from A and B still split evenly.
    QTest::newRow("one result")
        << QStringList {"AB"} << 20160
        << "20160 rankings are still possible: any method may need 15 more matches. "
           "Try C against D.";
    QTest::newRow("seven results")
        << QStringList {"AH", "DG", "BC", "CE", "BD", "EH", "FG"} << 315
        << "315 rankings are still possible: any method may need 9 more matches. "
           "Try C against F.";
    // H may stand at any of 8 places; against D it is above in 4 of them.
    QTest::newRow("a chain of seven")
        << QStringList {"AB", "BC", "CD", "DE", "EF", "FG"} << 8
        << "8 rankings are still possible: any method may need 3 more matches. "
           "Try D against H.";
    // C and D both lie between B and E.
    QTest::newRow("one pair open")
        << QStringList {"AB", "BC", "BD", "CE", "DE", "EF", "FG", "GH"} << 2
        << "2 rankings are still possible: any method may need 1 more match. Try C against D.";
    QTest::newRow("results that fix the order") << QStringList {"AB", "BC", "CD", "DE", "EF", "FG",
        "GH"} << 1 << "The ranking is complete.";
    QTest::newRow("another order, one result known already") << QStringList {
        "CA", "AB", "BD", "DH", "HE", "EG", "GF", "CF"} << 1 << "The ranking is complete.";
}

void TestHint::hint()
{
    QFETCH(QStringList, results);
    QFETCH(int, orders);
    QFETCH(QString, text);

    const Hint hint(resultsOf(results));
    QCOMPARE(hint.orders(), orders);
    QCOMPARE(Hint::fittingOrders(resultsOf(results)), orders);
    QCOMPARE(QString::fromStdString(hint.text()), text);
    QCOMPARE(hint.complete(), orders == 1);
}

// For results of seeded games, the count and the chosen pair's split match a
// walk through all 40,320 orders, and no pair splits more evenly.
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
        const Count chosen = countByHand(results, hint.first(), hint.second());
        QCOMPARE(hint.orders(), chosen.orders);
        const int worse = std::max(chosen.xAboveY, chosen.orders - chosen.xAboveY);
        for (int x = 0; x < Players; ++x) {
            for (int y = x + 1; y < Players; ++y) {
                const Count c = countByHand(results, x, y);
                const int w = std::max(c.xAboveY, c.orders - c.xAboveY);
                QVERIFY2(w >= worse, qPrintable(QStringLiteral("seed %1").arg(seed)));
                // Ties go to the first pair.
                if (w == worse)
                    QVERIFY(std::pair(hint.first(), hint.second()) <= std::pair(x, y));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestHint)
#include "tst_hint.moc"
