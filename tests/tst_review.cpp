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
#include <QColor>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// A game of nine matches, from above; best play needs 16.
const std::vector<int> NineMatches {20160, 6720, 3360, 1680, 1680, 840, 168, 28, 1};

// How much of `colour` a pixel shows over white paper, from 0 to 1; 0 where
// the pixel is another colour, or a blend of two.
double cover(QRgb pixel, const QColor &colour)
{
    double share = -1;
    for (auto [p, c] : {std::pair {qRed(pixel), colour.red()}, {qGreen(pixel), colour.green()},
             {qBlue(pixel), colour.blue()}}) {
        if (c == 255) {
            if (p < 240)
                return 0;
            continue;
        }
        const double s = double(255 - p) / (255 - c);
        if (share >= 0 && std::abs(s - share) > 0.1)
            return 0;
        share = s;
    }
    return std::max(share, 0.0);
}

// Runs of the columns [from, to) that hold `colour` in rows [top, bottom),
// each as its first and last column; runs with fewer than `gap` columns
// between them are one.
std::vector<std::pair<int, int>> columnsOf(const QImage &image, const QColor &colour, int top,
    int bottom, int gap = 1, int from = 0, int to = -1)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = from; x < (to < 0 ? image.width() : to); ++x) {
        bool held = false;
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()) && !held; ++y)
            held = cover(image.pixel(x, y), colour) > 0.3;
        if (!held)
            continue;
        if (!runs.empty() && x - runs.back().second <= gap)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

// The chart drawn at the size it asks for, in a palette whose roles are told
// apart by their colour: the game red, best play blue and the grid green, in
// black on white.
struct DrawnChart
{
    DrawnChart(const std::vector<int> &orders, int bestPlay) : chart(nullptr)
    {
        QPalette palette;
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Highlight, Qt::red);
        palette.setColor(QPalette::PlaceholderText, Qt::blue);
        palette.setColor(QPalette::Mid, Qt::green);
        chart.setPalette(palette);
        chart.setGame(orders, bestPlay);
        chart.resize(chart.sizeHint());
        image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    ReviewChart chart;
    QImage image;
};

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
    void chartLegend();
    void chartMatchAxis_data();
    void chartMatchAxis();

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

// Above the plot the legend: the game's solid line, then its name; best
// play's dashed line, then its name and count; each as thick as its line.
void TestReview::chartLegend()
{
    const DrawnChart drawn(NineMatches, 16);
    const QImage &image = drawn.image;
    const int top = qFloor(drawn.chart.point(0, 40320).y()) - 4; // over the first dot
    const auto game = columnsOf(image, Qt::red, 0, top);
    QCOMPARE(int(game.size()), 1);
    const auto dashes = columnsOf(image, Qt::blue, 0, top);
    QVERIFY(dashes.size() >= 2);
    QVERIFY(dashes.front().first > game.front().second);

    // The names, read in the line of text level with the swatches.
    int row = 0;
    double thickest = 0;
    for (int y = 0; y < top; ++y) {
        double across = 0;
        for (int x = game.front().first; x <= game.front().second; ++x)
            across += cover(image.pixel(x, y), Qt::red);
        if (across > thickest) {
            thickest = across;
            row = y;
        }
    }
    const auto inked = [&](int y) { return !columnsOf(image, Qt::black, y, y + 1).empty(); };
    int first = row;
    while (first > 0 && inked(first - 1))
        --first;
    int last = row;
    while (last + 1 < top && inked(last + 1))
        ++last;
    const QFontMetrics metrics(drawn.chart.font());
    const auto inkWidth = [&](int from, int to) {
        const auto runs = columnsOf(
            image, Qt::black, first, last + 1, 2 * metrics.averageCharWidth(), from, to);
        return runs.size() == 1 ? runs.front().second - runs.front().first + 1 : -int(runs.size());
    };
    const auto tight = [&](const char *text) { return metrics.tightBoundingRect(text).width(); };
    QVERIFY(
        qAbs(inkWidth(game.front().second + 1, dashes.front().first) - tight("This game")) <= 2);
    QVERIFY(qAbs(inkWidth(dashes.back().second + 1, -1) - tight("Best play: 16 matches")) <= 2);

    // The swatch as thick as the game's line where it runs level: between
    // matches 4 and 5, which taught nothing.
    const auto thickness = [&](int x, int from, int to) {
        double sum = 0;
        for (int y = from; y < to; ++y)
            sum += cover(image.pixel(x, y), Qt::red);
        return sum;
    };
    const QPointF level = drawn.chart.point(4.5, 1680);
    const double line = thickness(qRound(level.x()), qRound(level.y()) - 6, qRound(level.y()) + 6);
    const double swatch = thickness((game.front().first + game.front().second) / 2, 0, top);
    QVERIFY2(
        qAbs(swatch - line) < 0.5, qPrintable(QStringLiteral("%1 / %2").arg(swatch).arg(line)));
}

void TestReview::chartMatchAxis_data()
{
    QTest::addColumn<std::vector<int>>("orders");
    QTest::addColumn<int>("labels");

    // Under 20 matches, every second one; up to best play's 16.
    QTest::newRow("best play the longer") << NineMatches << 9;
    // Over 20, every fourth; up to the game's last.
    std::vector<int> replayed = NineMatches;
    replayed.insert(replayed.begin() + 4, 15, 1680);
    QTest::newRow("the game the longer") << replayed << 7;
}

// A grid line and its number at every few matches, from 0 to the last of the
// longer line; the numbers centred under their lines.
void TestReview::chartMatchAxis()
{
    QFETCH(std::vector<int>, orders);
    QFETCH(int, labels);
    const DrawnChart drawn(orders, 16);
    const QImage &image = drawn.image;
    const int top = qCeil(drawn.chart.point(0, 40320).y());
    const int bottom = qFloor(drawn.chart.point(0, 1).y());

    std::vector<double> lines;
    for (int x = 0; x < image.width(); ++x) {
        int held = 0;
        for (int y = top; y < bottom; ++y)
            held += cover(image.pixel(x, y), Qt::green) > 0.2;
        if (held < (bottom - top) / 2)
            continue;
        if (!lines.empty() && x - lines.back() < 2)
            lines.back() = x - 0.5; // the line between two columns
        else
            lines.push_back(x);
    }
    const QFontMetrics metrics(drawn.chart.font());
    // Under the plot, left of it only as far as half a number.
    const int left = qFloor(drawn.chart.point(0, 1).x()) - metrics.averageCharWidth() * 3 / 4;
    const auto numbers = columnsOf(image, Qt::black, bottom + 2, bottom + 2 + metrics.ascent(),
        metrics.averageCharWidth(), left);
    QCOMPARE(int(lines.size()), labels);
    QCOMPARE(int(numbers.size()), labels);
    for (int i = 0; i < labels; ++i) {
        const double centre = (numbers[i].first + numbers[i].second) / 2.0;
        QVERIFY2(qAbs(centre - lines[i]) <= 1.5, qPrintable(QString::number(i)));
    }
    // The last line at the right end of the lines drawn.
    const auto drawnLines = columnsOf(image, Qt::red, top - 3, bottom + 3, image.width());
    const auto bestPlay = columnsOf(image, Qt::blue, top, bottom + 3, image.width());
    const int end = std::max(drawnLines.back().second, bestPlay.back().second);
    QVERIFY2(qAbs(end - lines.back()) <= 3.5,
        qPrintable(QStringLiteral("%1 / %2").arg(end).arg(lines.back())));
}

QTEST_MAIN(TestReview)
#include "tst_review.moc"
