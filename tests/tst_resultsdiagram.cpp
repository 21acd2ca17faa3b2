#include "DiagramText.h"
#include "DrivenPuzzle.h"
#include "Puzzle.h"
#include "PuzzleTexts.h"
#include "Results.h"
#include "ResultsDiagram.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Results written as "AB" for A over B.
Results resultsOf(const QStringList &matches)
{
    Results results;
    for (const QString &m : matches)
        results.add(m[0].unicode() - 'A', m[1].unicode() - 'A');
    return results;
}

// "AB BC": the lines as stronger and weaker, sorted.
QString linesOf(const ResultsDiagram &diagram)
{
    QStringList lines;
    for (const auto &line : diagram.lines())
        lines << letters({line.stronger, line.weaker});
    lines.sort();
    return lines.join(u' ');
}

QString sorted(const QString &lines)
{
    QStringList list = lines.split(u' ', Qt::SkipEmptyParts);
    list.sort();
    return list.join(u' ');
}

} // namespace

class TestResultsDiagram : public QObject
{
    Q_OBJECT

private slots:
    void diagram_data();
    void diagram();
    void descriptions_data();
    void descriptions();
    void shownResultsFollowTheAttempt();
};

void TestResultsDiagram::diagram_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("levels");
    QTest::addColumn<QString>("apart");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("crossings"); // a straight line through a node counts

    QTest::newRow("none") << QStringList {} << ""
                          << "ABCDEFGH"
                          << "" << false << 0;
    QTest::newRow("one result") << QStringList {"AB"} << "A|B"
                                << "CDEFGH"
                                << "AB" << false << 0;
    QTest::newRow("a chain of eight")
        << QStringList {"DE", "AB", "FG", "BC", "EF", "CD", "GH"} << "A|B|C|D|E|F|G|H"
        << ""
        << "AB BC CD DE EF FG GH" << true << 0;
    QTest::newRow("two separate chains") << QStringList {"AB", "BC", "DE"} << "AD|BE|C"
                                         << "FGH"
                                         << "AB BC DE" << false << 0;
    // A over D follows through B (and C): no line of its own.
    QTest::newRow("a diamond") << QStringList {"AB", "AC", "BD", "CD"} << "A|BC|D"
                               << "EFGH"
                               << "AB AC BD CD" << false << 0;
    // In A..H order the lines A-D and B-C cross; sorted by where they lead, they do not.
    QTest::newRow("crossing undone") << QStringList {"AD", "BC"} << "AB|DC"
                                     << "EFGH"
                                     << "AD BC" << false << 0;
    // The board's [C A B] [C D] [H F E] [H G] [F A]: H over F over A over B is known.
    QTest::newRow("seven matches")
        << QStringList {"CA", "AB", "CD", "HF", "FE", "HG", "FA"} << "CH|DFG|AE|B"
        << ""
        << "AB CA CD FA FE HF HG" << false << 0;
    // A over C runs past D, which stands alone between them.
    QTest::newRow("a line past a node") << QStringList {"AC", "BD", "DC"} << "AB|D|C"
                                        << "EFGH"
                                        << "AC BD DC" << false << 1;
    // B over D runs down one column through E and G: E-G runs along it, and
    // A-E touches it at E; each of those counts, as does each node passed.
    QTest::newRow("lines in one column")
        << QStringList {"EG", "CD", "BD", "AE", "GD"} << "ABC|E|G|D"
        << "FH"
        << "AE BD CD EG GD" << false << 4;
    // Sorting D and E by their winners ties them; only the way back up, which
    // sorts the top level by its losers, undoes C-D across B-E.
    QTest::newRow("top level sorted from below") << QStringList {"AD", "CD", "BE"} << "ACB|DE"
                                                 << "FGH"
                                                 << "AD BE CD" << false << 0;
    // C and F, both under A only, tie: they keep their order.
    QTest::newRow("tied players") << QStringList {"AC", "AF", "BD"} << "AB|CFD"
                                  << "EGH"
                                  << "AC AF BD" << false << 0;
    // The players in A..H order cross once, and no sweep finds fewer: they stay.
    QTest::newRow("the first of equals")
        << QStringList {"AF", "FH", "DH", "CG", "BF"} << "ABCD|FG|H"
        << "E"
        << "AF BF CG DH FH" << false << 1;
    // H C A F B E D G, with three results that follow from the others.
    QTest::newRow("results that fix the order")
        << QStringList {"FB", "HA", "HC", "DG", "BE", "CA", "AF", "FE", "ED", "BG"}
        << "H|C|A|F|B|E|D|G"
        << ""
        << "AF BE CA DG ED FB HC" << true << 0;
}

void TestResultsDiagram::diagram()
{
    QFETCH(QStringList, results);
    QFETCH(QString, levels);
    QFETCH(QString, apart);
    QFETCH(QString, lines);
    QFETCH(bool, complete);
    QFETCH(int, crossings);

    const ResultsDiagram diagram(resultsOf(results));
    QCOMPARE(levelsOf(diagram), levels);
    QCOMPARE(letters(diagram.apart()), apart);
    QCOMPARE(linesOf(diagram), sorted(lines));
    QCOMPARE(diagram.complete(), complete);
    // Lines keep clear of the nodes between their ends.
    for (const auto &line : diagram.lines()) {
        for (int p = 0; p < ResultsDiagram::Players; ++p) {
            const int r = diagram.row(p);
            if (r <= diagram.row(line.stronger) || r >= diagram.row(line.weaker))
                continue;
            QVERIFY2(std::abs(diagram.columnAt(line, r) - diagram.column(p))
                    >= ResultsDiagram::Clearance - 1e-9,
                qPrintable(letters({line.stronger, line.weaker}) + " past " + QChar(u'A' + p)));
        }
        if (diagram.row(line.weaker) == diagram.row(line.stronger) + 1)
            QCOMPARE(line.bend, 0.0);
    }
    QCOMPARE(diagram.crossings(), crossings);

    // Every player has one place: rows from the top, the row apart last, each row centred.
    const int levelCount = int(diagram.levels().size());
    QCOMPARE(diagram.rows(), levelCount + (apart.isEmpty() ? 0 : 1));
    for (int r = 0; r < diagram.rows(); ++r) {
        const auto &row = r < levelCount ? diagram.levels()[r] : diagram.apart();
        for (std::size_t k = 0; k < row.size(); ++k) {
            QCOMPARE(diagram.row(row[k]), r);
            QCOMPARE(diagram.column(row[k]), k + (diagram.width() - double(row.size())) / 2);
        }
    }
    if (complete)
        QCOMPARE(diagram.width(), 1);
}

void TestResultsDiagram::descriptions_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("descriptions"); // A to H

    const QString none = QStringLiteral("no result yet");
    QTest::newRow("none") << QStringList {} << QStringList(8, none);
    QTest::newRow("one result") << QStringList {
        "AB"} << QStringList {"beats B", "beaten by A", none, none, none, none, none, none};
    QTest::newRow("seven matches")
        << QStringList {"CA", "AB", "CD", "HF", "FE", "HG", "FA"}
        << QStringList {"beats B; beaten by C, F, H", "beaten by A, C, F, H", "beats A, B, D",
               "beaten by C", "beaten by F, H", "beats A, B, E; beaten by H", "beaten by H",
               "beats A, B, E, F, G"};
}

void TestResultsDiagram::descriptions()
{
    QFETCH(QStringList, results);
    QFETCH(QStringList, descriptions);

    const ResultsDiagram diagram(resultsOf(results));
    for (int p = 0; p < ResultsDiagram::Players; ++p)
        QCOMPARE(PuzzleTexts::nodeDescription(diagram, p), descriptions[p]);
}

void TestResultsDiagram::shownResultsFollowTheAttempt()
{
    FakePlatform platform;
    DrivenPuzzle puzzle(platform);
    puzzle.setStrength({2, 7, 5, 0, 1, 6, 3, 4}); // B F C H G A E D
    QVERIFY(!ResultsDiagram(puzzle.shownResults()).levels().size());

    puzzle.PlayerGridClick(1, 1);
    puzzle.PlayerGridClick(2, 3);
    QCOMPARE(levelsOf(ResultsDiagram(puzzle.shownResults())), QStringLiteral("B|D"));

    // A solve ranks the players on the board, and the diagram shows that ranking.
    puzzle.SolveBtnClick();
    const ResultsDiagram solved(puzzle.shownResults());
    QVERIFY(solved.complete());
    QCOMPARE(levelsOf(solved), QStringLiteral("B|F|C|H|G|A|E|D"));

    puzzle.RestartBtnClick();
    QCOMPARE(letters(ResultsDiagram(puzzle.shownResults()).apart()), QStringLiteral("ABCDEFGH"));
}

QTEST_APPLESS_MAIN(TestResultsDiagram)
#include "tst_resultsdiagram.moc"
