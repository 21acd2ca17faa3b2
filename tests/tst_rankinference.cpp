#include "Board.h"
#include "BoardRows.h"
#include "RankInference.h"

#include <QStringList>
#include <QTest>

namespace {

bool holdsAPlayerTwice(const Board &b)
{
    for (int r = 0; r < Board::Rows; ++r) {
        for (int c = 0; c < Board::Cols; ++c) {
            for (int d = c + 1; d < Board::Cols; ++d) {
                if (b.cell(r, c) != Board::Blank && b.cell(r, c) == b.cell(r, d))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

class TestRankInference : public QObject
{
    Q_OBJECT

private slots:
    void showRanks_data();
    void showRanks();
};

void TestRankInference::showRanks_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("loser");
    QTest::addColumn<QStringList>("after");

    using L = QStringList;

    // Recording the result.
    QTest::newRow("empty board") << L {} << "C"
                                 << "A" << L {"CA"};
    QTest::newRow("extends the end") << L {"CA"} << "A"
                                     << "F" << L {"CAF"};
    QTest::newRow("extends the head") << L {"CA"} << "E"
                                      << "C" << L {"ECA"};
    QTest::newRow("known pair is dropped") << L {"ECA"} << "E"
                                           << "A" << L {"ECA"};
    QTest::newRow("end to head is not joined") << L {"BC", "DE"} << "C"
                                               << "D" << L {"BCD", "DE"};
    QTest::newRow("implied result extends an end") << L {"AB", "BCD"} << "B"
                                                   << "D" << L {"ABCD"};
    QTest::newRow("head of a full-length chain") << L {"BCDEFGH"} << "A"
                                                 << "B" << L {"ABCDEFGH"};
    QTest::newRow("no row takes it, the rules still run")
        << L {"DHCE", "BGE", "BF", "DHG", "HACE", "BC", "AF", "DF"} << "A"
        << "F" << L {"DHACE", "BGE", "BF", "DHG", "BC", "DAF"};

    // Phase 2: same neighbours, one pair of insertions only; a second pair would
    // write B into row 0 twice.
    QTest::newRow("same neighbours") << L {"ABD", "ACD"} << "C"
                                     << "B" << L {"ACBD"};
    QTest::newRow("same neighbours, one pair only")
        << L {"FGACDH", "FGBCDH", "FGACDE", "FGBCDE"} << "A"
        << "B" << L {"FGABCDH", "FGABCDE"};

    // Phase 3: a gap filled from another chain.
    QTest::newRow("gap filled") << L {"AD", "ABCD"} << "E"
                                << "F" << L {"ABCD", "EF"};

    // Phase 4: a single player between two neighbours.
    QTest::newRow("single player between") << L {"AC", "AE", "EC"} << "G"
                                           << "H" << L {"AEC", "GH"};
    QTest::newRow("two candidates, no insertion") << L {"AD", "ABC", "BCD"} << "G"
                                                  << "H" << L {"AD", "ABC", "BCD", "GH"};

    // Phase 5 drops every contained chain, also the one that moves up.
    QTest::newRow("implied result joins two chains") << L {"AB", "BC"} << "A"
                                                     << "C" << L {"ABC"};
    QTest::newRow("full chain reaches row 0") << L {"DGHEABC", "GHEABF", "DGHF"} << "C"
                                              << "F" << L {"DGHEABCF"};
}

void TestRankInference::showRanks()
{
    QFETCH(QStringList, before);
    QFETCH(QString, winner);
    QFETCH(QString, loser);
    QFETCH(QStringList, after);

    Board b = boardOf(before);
    RankInference::ShowRanks(b, winner.toStdString(), loser.toStdString());
    QCOMPARE(rowsOf(b), after);
    QVERIFY(!holdsAPlayerTwice(b));
}

QTEST_APPLESS_MAIN(TestRankInference)
#include "tst_rankinference.moc"
