#include "GameReview.h"
#include "Hint.h"
#include "ResultsOf.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <random>

namespace {

// Matches written as "AB" for A over B.
std::vector<PlayedMatch> matchesOf(const QStringList &matches)
{
    std::vector<PlayedMatch> played;
    for (const QString &m : matches)
        played.push_back({m[0].unicode() - 'A', m[1].unicode() - 'A'});
    return played;
}

// A row as "orders/worst case judgement": "20160/15 best", "1680/12 cost DE",
// "1680/12 nothing".
QString rowText(const GameReview::Row &row)
{
    QString judgement;
    switch (row.judgement) {
    case GameReview::Judgement::Best:
        judgement = QStringLiteral("best");
        break;
    case GameReview::Judgement::Cost:
        judgement = QStringLiteral("cost ") + pairText(row.betterFirst, row.betterSecond);
        break;
    case GameReview::Judgement::TaughtNothing:
        judgement = QStringLiteral("nothing");
        break;
    }
    return QStringLiteral("%1/%2 %3").arg(row.orders).arg(row.worstCase).arg(judgement);
}

} // namespace

class TestGameReview : public QObject
{
    Q_OBJECT

private slots:
    void review_data();
    void review();
    void followingTheHintIsBestPlay();
};

void TestGameReview::review_data()
{
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("summary"); // best, costly, taught nothing

    // The hidden order A B C D E F H G. After A over B, B over C and H over G
    // best play needs 12 and only D, E and F against each other keep it: B
    // against D costs a match, though its lucky result leaves 12. A against C
    // is known by then.
    QTest::newRow("a game with a costly match and a known one")
        << QStringList {"AB", "BC", "HG", "BD", "AC", "CD", "DE", "EF", "FH"}
        << QStringList {"20160/15 best", "6720/13 best", "3360/12 best", "1680/12 cost DE",
               "1680/12 nothing", "840/11 best", "168/8 best", "28/6 cost CF", "1/0 best"}
        << QList<int> {6, 2, 1};
    // Given up after two matches, the second a replay of the first.
    QTest::newRow("given up") << QStringList {"CA", "CA"}
                              << QStringList {"20160/15 best", "20160/15 nothing"}
                              << QList<int> {1, 0, 1};
    // Seven neighbours in order, lucky all the way. Growing a chain costs a
    // match from the fourth player on, but for D over E; the last ones are
    // beaten by binary insertion: F against G leaves 48 orders in the worse
    // case (6 matches), C against G at most 32 (5).
    QTest::newRow("the neighbours in order")
        << QStringList {"AB", "BC", "CD", "DE", "EF", "FG", "GH"}
        << QStringList {"20160/15 best", "6720/13 best", "1680/12 cost DE", "336/9 best",
               "56/6 cost CF", "8/3 cost CG", "1/0 cost DH"}
        << QList<int> {3, 4, 0};
}

void TestGameReview::review()
{
    QFETCH(QStringList, matches);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, summary);

    const GameReview review(matchesOf(matches));
    QStringList shown;
    for (std::size_t i = 0; i < review.rows().size(); ++i) {
        const GameReview::Row &row = review.rows()[i];
        QCOMPARE(row.number, int(i) + 1);
        QCOMPARE(pairText(row.match.winner, row.match.loser), matches[int(i)]);
        QCOMPARE(row.cost, row.judgement == GameReview::Judgement::Cost ? 1 : 0);
        shown << rowText(row);
    }
    QCOMPARE(shown, rows);
    QCOMPARE(QList<int>({review.best(), review.costly(), review.taughtNothing()}), summary);
    QCOMPARE(review.bestPlay(), 16);
}

// Seeded games that always play the hint's match are best play: every match
// keeps the worst case, and the ranking is complete within 16 matches.
void TestGameReview::followingTheHintIsBestPlay()
{
    std::mt19937 rng {11};
    for (int game = 0; game < 40; ++game) {
        std::array<int, 8> strength {0, 1, 2, 3, 4, 5, 6, 7};
        std::shuffle(strength.begin(), strength.end(), rng);
        Results results;
        std::vector<PlayedMatch> matches;
        while (!results.fixOrder()) {
            const Hint hint(results);
            const bool firstWins = strength[hint.first()] > strength[hint.second()];
            const PlayedMatch match = firstWins ? PlayedMatch {hint.first(), hint.second()}
                                                : PlayedMatch {hint.second(), hint.first()};
            results.add(match.winner, match.loser);
            matches.push_back(match);
        }
        QVERIFY(matches.size() <= 16);
        const GameReview review(matches);
        QCOMPARE(review.best(), int(matches.size()));
        for (std::size_t i = 1; i < review.rows().size(); ++i)
            QVERIFY(review.rows()[i].worstCase < review.rows()[i - 1].worstCase);
        QCOMPARE(review.rows().back().worstCase, 0);
    }
}

QTEST_APPLESS_MAIN(TestGameReview)
#include "tst_gamereview.moc"
