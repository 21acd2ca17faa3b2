// The "Review" window on the real form: a game played by mouse, then R.
#include "FormControls.h"
#include "FormProbes.h"
#include "Orders.h"
#include "ReviewChart.h"
#include "ReviewWindow.h"
#include "Translations.h"
#include "U_Quillory.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// The hidden order A B C D E F H G: A strongest, G weakest.
const Order Strength {7, 6, 5, 4, 3, 2, 0, 1};

// Rows as a screen reader gets them from the table, cells joined by " | ".
QStringList accessibleRows(QTableWidget *table)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface *grid = face ? face->tableInterface() : nullptr;
    if (!grid)
        return {QStringLiteral("no accessible table")};
    QStringList rows;
    QStringList header;
    for (int c = 0; c < grid->columnCount(); ++c)
        header << grid->columnDescription(c);
    rows << header.join(QStringLiteral(" | "));
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->cellAt(r, c)->text(QAccessible::Name);
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

} // namespace

class TestReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingToReviewYet();
    void reviewOfAFinishedGame();
    void followsTheNextGame();
    void closeButtonBelowTheChart();

private:
    // Plays the letters' pairs by mouse, "AB" for A in the first row and B in the second.
    void play(const QStringList &pairs);
    ReviewWindow *pressR();

    TForm1 *m_form = nullptr;
};

void TestReview::initTestCase()
{
    // The English forms of the texts with a number; no other language.
    installEnglishForms();
}

void TestReview::init()
{
    m_form = new TForm1;
    showActiveForm(*m_form);
    m_form->puzzle().setStrength(Strength);
}

void TestReview::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void TestReview::play(const QStringList &pairs)
{
    for (const QString &pair : pairs)
        playMatch(*m_form, pair[0].unicode() - 'A', pair[1].unicode() - 'A');
}

// The Review window once R has opened it, or none.
ReviewWindow *TestReview::pressR()
{
    // The keys go back to the form once the verdict box has closed.
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form))
        return nullptr;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
    ReviewWindow *review = m_form->review();
    return review && review->isVisible() ? review : nullptr;
}

void TestReview::nothingToReviewYet()
{
    play({"AB"});
    QVERIFY(!pressR());
    QCOMPARE(named<QLabel>(*m_form, "CreditPanel")->text(),
        QStringLiteral("No game to review yet: finish one, or give one up with Solve."));
}

// A game with a costly match and a replayed one, finished by mouse; the
// verdict closes and a new puzzle is drawn before R.
void TestReview::reviewOfAFinishedGame()
{
    BoxCloser closer;
    play({"AB", "BC", "HG", "BD", "CA", "DC", "DE", "EF"});
    closer.arm();
    play({"FH"});
    QTRY_VERIFY(closer.seen);
    QCOMPARE(m_form->puzzle().matchCount(), 0);

    ReviewWindow *review = pressR();
    QVERIFY(review);
    QTRY_VERIFY(review->isActiveWindow());
    QCOMPARE(review->windowTitle(), QStringLiteral("Review"));
    QCOMPARE(QApplication::focusWidget(), review->table());
    QCOMPARE(review->summary()->text(),
        QStringLiteral("9 matches: 6 best, 2 cost a match, 1 taught nothing. Best play needs at "
                       "most 16."));
    QCOMPARE(accessibleRows(review->table()),
        QStringList({"Match | Result | Rankings left | Best play needs | Judgement",
            "1 | A over B | 20160 | 15 | best", "2 | B over C | 6720 | 13 | best",
            "3 | H over G | 3360 | 12 | best",
            "4 | B over D | 1680 | 12 | cost 1 match (better: D against E)",
            "5 | A over C | 1680 | 12 | taught nothing", "6 | C over D | 840 | 11 | best",
            "7 | D over E | 168 | 8 | best",
            "8 | E over F | 28 | 6 | cost 1 match (better: C against F)",
            "9 | F over H | 1 | 0 | best"}));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(review->table());
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Matches of the game"));
    // The first row is current, for a reader to start on.
    QCOMPARE(review->table()->currentRow(), 0);

    const std::vector<int> orders {20160, 6720, 3360, 1680, 1680, 840, 168, 28, 1};
    QCOMPARE(review->chart()->orders(), orders);
    QCOMPARE(review->chart()->accessibleDescription(),
        QStringLiteral("On a log scale: 40320 rankings at the start, 1 after the last of 9 "
                       "matches; best play needs at most 16."));
    // Log scale: each tenfold fewer rankings rises by the same height.
    const ReviewChart *chart = review->chart();
    QCOMPARE(chart->point(0, 1000).y() - chart->point(0, 100).y(),
        chart->point(0, 100).y() - chart->point(0, 10).y());
    QVERIFY(chart->point(9, 1).x() > chart->point(0, 1).x());

    // Escape closes it, and the keys go back to the game.
    QTest::keyClick(review->table(), Qt::Key_Escape);
    QVERIFY(!review->isVisible());
    QTRY_VERIFY(m_form->isActiveWindow());
}

// An open review moves on to a game that ends, here given up with Solve.
void TestReview::followsTheNextGame()
{
    BoxCloser closer;
    closer.arm();
    play({"AB", "BC", "CD", "DE", "EF", "FH", "HG"});
    QTRY_VERIFY(closer.seen);
    ReviewWindow *review = pressR();
    QVERIFY(review);
    QVERIFY(review->isVisible());
    QCOMPARE(review->table()->rowCount(), 7);

    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    m_form->puzzle().setStrength(Strength);
    play({"GH"});
    QTest::mouseClick(SolveBtn(*m_form), Qt::LeftButton);
    QCOMPARE(
        accessibleRows(review->table()).mid(1), QStringList({"1 | H over G | 20160 | 15 | best"}));
    QCOMPARE(
        review->summary()->text(), QStringLiteral("1 match: 1 best. Best play needs at most 16."));
}

// The Close button shows under the chart, clear of the rest, and closes the window.
void TestReview::closeButtonBelowTheChart()
{
    play({"AB"});
    QTest::mouseClick(SolveBtn(*m_form), Qt::LeftButton);
    ReviewWindow *review = pressR();
    QVERIFY(review);
    auto *buttons = review->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    QVERIFY(close && close->isVisible());
    const QRect button(close->mapTo(review, QPoint(0, 0)), close->size());
    QVERIFY(review->rect().contains(button));
    QVERIFY(button.top() >= review->chart()->geometry().bottom());

    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!review->isVisible());
    QTRY_VERIFY(m_form->isActiveWindow());
}

QTEST_MAIN(TestReview)
#include "tst_review.moc"
