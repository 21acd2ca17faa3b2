#include "Board.h"
#include "BoardRows.h"
#include "RankInference.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <string>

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

// Every cell holds one player letter or the Blank, never a string left empty.
bool cellsInPlay(const Board &b)
{
    for (int r = 0; r < Board::Rows; ++r) {
        for (int c = 0; c < Board::Cols; ++c) {
            const std::string &s = b.cell(r, c);
            if (s != Board::Blank && (s.size() != 1 || s[0] < 'A' || s[0] > 'H'))
                return false;
        }
    }
    return true;
}

// Whether some strict order of the players agrees with W over L and with every
// chain of the boards given: the table's boards are ones a game can show, and
// the inference never contradicts what it was told.
bool agreeWithAnOrder(const QList<QStringList> &boards, const QString &W, const QString &L)
{
    constexpr int N = 8;
    bool beats[N][N] = {};
    const auto add = [&](QChar x, QChar y) {
        const int i = x.unicode() - u'A';
        const int j = y.unicode() - u'A';
        if (i >= 0 && i < N && j >= 0 && j < N)
            beats[i][j] = true;
    };
    add(W[0], L[0]);
    for (const QStringList &rows : boards) {
        for (const QString &row : rows) {
            for (int c = 1; c < row.size(); ++c)
                add(row[c - 1], row[c]);
        }
    }
    for (int k = 0; k < N; ++k) {
        for (int i = 0; i < N; ++i) {
            for (int j = 0; j < N; ++j)
                beats[i][j] = beats[i][j] || (beats[i][k] && beats[k][j]);
        }
    }
    for (int i = 0; i < N; ++i) {
        if (beats[i][i])
            return false;
    }
    return true;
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
    // The known pair ends the call: the rules below would change this board.
    QTest::newRow("known pair ends the call") << L {"AGBF", "EDGBF", "AHCF", "EGCF"} << "D"
                                              << "G" << L {"AGBF", "EDGBF", "AHCF", "EGCF"};
    QTest::newRow("end to head is not joined") << L {"BC", "DE"} << "C"
                                               << "D" << L {"BCD", "DE"};
    QTest::newRow("implied result extends an end") << L {"AB", "BCD"} << "B"
                                                   << "D" << L {"ABCD"};
    QTest::newRow("head of a full-length chain") << L {"BCDEFGH"} << "A"
                                                 << "B" << L {"ABCDEFGH"};
    QTest::newRow("no row takes it, the rules still run")
        << L {"DHCE", "BGE", "BF", "DHG", "HACE", "BC", "AF", "DF"} << "A"
        << "F" << L {"DHACE", "BGE", "BF", "DHG", "BC", "DAF"};
    QTest::newRow("record: a new chain in row 7")
        << L {"AE", "AF", "AG", "AH", "BE", "BF", "BG"} << "B"
        << "H" << L {"AE", "AF", "AG", "AH", "BE", "BF", "BG", "BH"};
    QTest::newRow("record: L heads the chain in row 7")
        << L {"AE", "AF", "AG", "AH", "BE", "BF", "BG", "CD"} << "B"
        << "C" << L {"AE", "AF", "AG", "AH", "BE", "BF", "BG", "BCD"};
    QTest::newRow("record: W in cell 6 takes the last cell") << L {"ABCDEFG"} << "G"
                                                             << "H" << L {"ABCDEFGH"};
    QTest::newRow("record: W ends the chain in row 7, which then holds every row")
        << L {"AH", "BH", "CH", "DH", "EH", "FH", "GH", "ABCDEFG"} << "G"
        << "H" << L {"ABCDEFGH"};

    // Phase 2: same neighbours, one pair of insertions only; a second pair would
    // write B into row 0 twice.
    QTest::newRow("same neighbours") << L {"ABD", "ACD"} << "C"
                                     << "B" << L {"ACBD"};
    QTest::newRow("same neighbours, one pair only")
        << L {"FGACDH", "FGBCDH", "FGACDE", "FGBCDE"} << "A"
        << "B" << L {"FGABCDH", "FGABCDE"};
    // Boards the other rules alone do not reach. In cell 6, W has its chain
    // extended only because an earlier row, EG, takes the result first.
    QTest::newRow("same neighbours: W found first") << L {"ABE", "ADE", "ACD"} << "B"
                                                    << "D" << L {"ABDE", "ACD"};
    QTest::newRow("same neighbours: L found first") << L {"ADE", "ABE", "ACD"} << "B"
                                                    << "D" << L {"ABDE", "ACD"};
    QTest::newRow("same neighbours: found in row 7")
        << L {"ABE", "ACD", "FG", "FH", "AF", "BH", "EG", "ADE"} << "B"
        << "D" << L {"ACD", "FG", "FH", "AF", "BH", "EG", "ABDE"};
    QTest::newRow("same neighbours: W found in cell 6") << L {"FH", "EG", "ABCDEFG"} << "G"
                                                        << "H" << L {"ABCDEFGH"};

    // Phase 3: a gap filled from another chain.
    QTest::newRow("gap filled") << L {"AD", "ABCD"} << "E"
                                << "F" << L {"ABCD", "EF"};
    // The target keeps a player the source lacks, so it is not dropped as
    // contained; with two players in the gap the single-player rule finds two
    // candidates and inserts neither.
    QTest::newRow("gap: two players, past a pair of neighbours") << L {"EDGF", "EDHBGAC"} << "A"
                                                                 << "F" << L {"EDHBGAF", "EDHBGAC"};
    QTest::newRow("gap: one player, before the single-player rule")
        << L {"BADHGF", "CDGE"} << "C"
        << "A" << L {"BADHGF", "CADHGE"};
    QTest::newRow("gap: first pair, from the head of row 0") << L {"ABCDE", "DF"} << "A"
                                                             << "D" << L {"ABCDE", "ABCDF"};
    QTest::newRow("gap: source in row 7")
        << L {"ADF", "BE", "CG", "EF", "EH", "GH", "AH", "ABC"} << "C"
        << "D" << L {"ABCDF", "BE", "CG", "EF", "EH", "GH", "AH"};
    QTest::newRow("gap: target in row 7")
        << L {"ABC", "BG", "EG", "EF", "DH", "AE", "EH", "ADF"} << "C"
        << "D" << L {"BG", "EG", "EF", "DH", "AE", "EH", "ABCDF"};
    QTest::newRow("gap: completes a row of eight") << L {"ABEFGH", "BCD"} << "D"
                                                   << "E" << L {"ABCDEFGH"};

    // Phase 4: a single player between two neighbours.
    QTest::newRow("single player between") << L {"AC", "AE", "EC"} << "G"
                                           << "H" << L {"AEC", "GH"};
    QTest::newRow("two candidates, no insertion") << L {"AD", "ABC", "BCD"} << "G"
                                                  << "H" << L {"AD", "ABC", "BCD", "GH"};
    QTest::newRow("single player: source in row 7")
        << L {"AC", "DBC", "DE", "EG", "EH", "FG", "FH"} << "A"
        << "B" << L {"ABC", "DBC", "DE", "EG", "EH", "FG", "FH"};
    QTest::newRow("single player: target in row 7")
        << L {"ABF", "DB", "FG", "FH", "EG", "EH", "CE", "AC"} << "B"
        << "C" << L {"ABF", "DBC", "FG", "FH", "EG", "EH", "CE", "ABC"};
    QTest::newRow("single player: completes a row of eight") << L {"ABCDEF", "FG", "GH"} << "F"
                                                             << "H" << L {"ABCDEFGH"};

    // Phase 5 drops every contained chain, also the one that moves up.
    QTest::newRow("implied result joins two chains") << L {"AB", "BC"} << "A"
                                                     << "C" << L {"ABC"};
    QTest::newRow("full chain reaches row 0") << L {"DGHEABC", "GHEABF", "DGHF"} << "C"
                                              << "F" << L {"DGHEABCF"};
    QTest::newRow("drop: a chain in row 7")
        << L {"AB", "DF", "DG", "DH", "EF", "EG", "EH", "BC"} << "B"
        << "C" << L {"ABC", "DF", "DG", "DH", "EF", "EG", "EH"};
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
    QVERIFY(cellsInPlay(b));
    QVERIFY(!holdsAPlayerTwice(b));
    QVERIFY(agreeWithAnOrder({before, after}, winner, loser));
}

QTEST_APPLESS_MAIN(TestRankInference)
#include "tst_rankinference.moc"
