// The Statistics window's chart as a player sees it, read from its pixels, and
// as a screen reader hears it, read from its accessible interfaces.
#include "RecordsChart.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

#ifdef QUILLORY_HAVE_QPA
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

using Series = RecordsChart::Series;

namespace {

// A bar as found in the pixels: its columns of pixels and its height.
struct Found
{
    int left = 0;
    int right = 0;
    int height = 0;
};

QImage rendered(RecordsChart &chart)
{
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    chart.render(&image);
    return image;
}

// The bars of `colour` below row `from`, left to right: runs of columns that
// hold it, each as high as its tallest column.
std::vector<Found> barsOf(const QImage &image, QRgb colour, int from)
{
    std::vector<Found> bars;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        int height = 0;
        for (int y = from; y < image.height(); ++y)
            height += image.pixel(x, y) == colour;
        if (height > 0 && !inBar)
            bars.push_back({x, x, height});
        if (height > 0) {
            bars.back().right = x;
            bars.back().height = std::max(bars.back().height, height);
        }
        inBar = height > 0;
    }
    return bars;
}

// The first colour of the top rows that is neither background nor text: the
// legend's swatches, left to right.
std::vector<QRgb> swatches(const QImage &image, int rows)
{
    std::vector<QRgb> found;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < rows; ++y) {
            const QColor c = QColor(image.pixel(x, y));
            if (c.saturation() > 120 && (found.empty() || found.back() != c.rgb())) {
                found.push_back(c.rgb());
                break;
            }
        }
    }
    std::vector<QRgb> distinct;
    for (QRgb c : found) {
        if (std::find(distinct.begin(), distinct.end(), c) == distinct.end())
            distinct.push_back(c);
    }
    return distinct;
}

// Runs of columns with ink (the text colour) in rows [top, bottom).
std::vector<std::pair<int, int>> inkRuns(const QImage &image, int top, int bottom, QRgb paper)
{
    std::vector<std::pair<int, int>> runs;
    bool inRun = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = top; y < bottom && !ink; ++y) {
            const QColor c(image.pixel(x, y));
            ink = image.pixel(x, y) != paper && c.saturation() < 60 && c.lightness() < 160;
        }
        if (ink && !inRun)
            runs.push_back({x, x});
        if (ink)
            runs.back().second = x;
        inRun = ink;
    }
    return runs;
}

QList<int> focusedChildren;

void record(QAccessibleEvent *event)
{
    if (qobject_cast<RecordsChart *>(event->object()) && event->type() == QAccessible::Focus)
        focusedChildren << event->child();
}

} // namespace

class TestRecordsChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void barsFromThePixels_data();
    void barsFromThePixels();
    void barsAreCrisp_data();
    void barsAreCrisp();
    void noGames();
    void longGamesShareALastColumn_data();
    void longGamesShareALastColumn();
    void aReaderHearsEachColumn();
    void keysMoveBetweenColumns();
    void followsTheFont_data();
    void followsTheFont();
    void anUprightCountStaysOverItsBar_data();
    void anUprightCountStaysOverItsBar();

private:
    const std::map<int, int> m_player {{13, 2}, {15, 4}, {16, 1}};
    const std::map<int, int> m_program {{14, 3}, {15, 1}};
    bool m_listening = false;
};

void TestRecordsChart::initTestCase()
{
    QAccessible::installUpdateHandler(record);
#ifdef QUILLORY_HAVE_QPA
    if (QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
#endif
    m_listening = QAccessible::isActive();
}

void TestRecordsChart::barsFromThePixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("as it asks") << QSize();
    QTest::newRow("wide") << QSize(900, 300);
    QTest::newRow("narrow") << QSize(200, 220);
}

void TestRecordsChart::barsFromThePixels()
{
    QFETCH(QSize, size);
    RecordsChart chart;
    chart.setCounts(m_player, m_program);
    chart.resize(size.isValid() ? size : chart.sizeHint());
    const QImage image = rendered(chart);
    const int unit = chart.fontMetrics().height();

    // The legend names the player's series first, then the program's.
    const std::vector<QRgb> legend = swatches(image, 2 * unit);
    QCOMPARE(int(legend.size()), 2);
    QCOMPARE(QColor(legend[0]), QColor(0x1f, 0x5f, 0xbf)); // your games, blue
    QCOMPARE(QColor(legend[1]), QColor(0xe0, 0x8a, 0x1e)); // the program's, orange

    // Below the legend, each series' bars in the legend's colour, left to
    // right by matches, as tall as their counts.
    const int below = 5 * unit / 2; // under the legend's swatches
    const std::vector<Found> player = barsOf(image, legend[0], below);
    const std::vector<Found> program = barsOf(image, legend[1], below);
    QCOMPARE(int(player.size()), 3); // 13, 15, 16
    QCOMPARE(int(program.size()), 2); // 14, 15
    const int tall = player[1].height; // 4 games
    QVERIFY(tall > 40);
    QVERIFY(qAbs(player[0].height - tall / 2) <= 1);
    QVERIFY(qAbs(player[2].height - tall / 4) <= 1);
    QVERIFY(qAbs(program[0].height - tall * 3 / 4) <= 1);
    QVERIFY(qAbs(program[1].height - tall / 4) <= 1);
    // A pair stands together: the program's bar just right of the player's.
    QCOMPARE(program[1].left, player[1].right + 1);
    QCOMPARE(program[1].right - program[1].left, player[1].right - player[1].left);
    // Columns one slot apart, 13 to 16: the pairs spread over the plot evenly,
    // centred in the chart and within its edges.
    const int slot = player[2].left - player[1].left;
    QVERIFY(slot > player[1].right - player[1].left);
    QCOMPARE(player[1].left - player[0].left, 2 * slot);
    QCOMPARE(program[1].left - program[0].left, slot);
    const int leftMargin = player[0].left;
    const int rightMargin = chart.width() - 1 - program[0].right - 2 * slot;
    QVERIFY2(qAbs(leftMargin - rightMargin) <= 2,
        qPrintable(QStringLiteral("%1 / %2").arg(leftMargin).arg(rightMargin)));
    QVERIFY(player[2].right < chart.width());
}

void TestRecordsChart::barsAreCrisp_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

void TestRecordsChart::barsAreCrisp()
{
    // Every pixel of each bar is its colour, and no pixel of that colour lies
    // outside the bars: no blurred edge, no stray bar.
    QFETCH(qreal, ratio);
    RecordsChart chart;
    chart.resize(400, 240);
    chart.setCounts(m_player, m_program);
    QImage image((QSizeF(chart.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    chart.render(&image);
    for (Series series : {Series::Player, Series::Program}) {
        const QRgb colour = RecordsChart::colour(series).rgb();
        QRegion bars;
        const auto &counts = series == Series::Player ? m_player : m_program;
        for (const auto &[m, games] : counts) {
            const QRect bar = chart.bar(series, m);
            bars += QRect(
                (QPointF(bar.topLeft()) * ratio).toPoint(), (QSizeF(bar.size()) * ratio).toSize());
        }
        int inBars = 0;
        int outside = 0;
        QRect swatch;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (bars.contains(QPoint(x, y))) {
                    inBars += image.pixel(x, y) == colour;
                } else if (image.pixel(x, y) == colour) {
                    ++outside;
                    swatch |= QRect(x, y, 1, 1);
                }
            }
        }
        int area = 0;
        for (const QRect &r : bars)
            area += r.width() * r.height();
        QCOMPARE(inBars, area);
        // Outside the bars, one filled square: the legend's swatch.
        QVERIFY(swatch.width() > 4);
        QCOMPARE(swatch.width(), swatch.height());
        QCOMPARE(outside, swatch.width() * swatch.height());
    }
}

void TestRecordsChart::noGames()
{
    RecordsChart chart;
    chart.resize(400, 240);
    chart.setCounts({}, {});
    QVERIFY(chart.bar(Series::Player, 15).isEmpty());
    QCOMPARE(chart.accessibleDescription(), QStringLiteral("No finished games yet."));
    QCOMPARE(chart.accessibleName(), QStringLiteral("Matches per game"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&chart)->childCount(), 0);
    // One column is games all the same.
    chart.setCounts({{15, 1}}, {});
    QCOMPARE(chart.accessibleDescription(),
        QStringLiteral("15 matches: 1 of your games, 0 of the program's."));
    chart.setCounts(m_player, m_program);
    QCOMPARE(chart.accessibleDescription(),
        QStringLiteral("13 matches: 2 of your games, 0 of the program's. "
                       "14 matches: 0 of your games, 3 of the program's. "
                       "15 matches: 4 of your games, 1 of the program's. "
                       "16 matches: 1 of your games, 0 of the program's."));
}

void TestRecordsChart::longGamesShareALastColumn_data()
{
    QTest::addColumn<int>("longest");
    QTest::newRow("40 matches") << 40;
    QTest::newRow("120 matches") << 120;
    QTest::newRow("2,000 matches") << 2000;
    QTest::newRow("the most a record holds") << 9999;
    QTest::newRow("999,999,999 matches") << 999999999;
}

void TestRecordsChart::longGamesShareALastColumn()
{
    // Whatever the counts, no more than one column from the fewest matches to
    // 29, and one for 30 or more: the chart's work and width do not grow with them.
    QFETCH(int, longest);
    RecordsChart chart;
    chart.setCounts({{7, 1}, {30, 1}, {longest, 2}}, {{12, 3}, {17, 1}});
    QCOMPARE(int(chart.columns().size()), 30 - 7 + 1);
    const RecordsChart::Column &last = chart.columns().back();
    QVERIFY(last.gathers);
    QCOMPARE(last.matches, 30);
    QCOMPARE(last.player, 3);
    QCOMPARE(chart.bar(Series::Player, longest), chart.bar(Series::Player, 30));
    QVERIFY(chart.description().endsWith(
        QStringLiteral("30 or more matches: 3 of your games, 0 of the program's.")));
    QVERIFY(chart.sizeHint().width() <= chart.screen()->availableGeometry().width());
    chart.resize(chart.sizeHint());
    const QImage image = rendered(chart);
    QVERIFY(chart.rect().contains(chart.bar(Series::Player, longest)));
    // Its label says it gathers.
    const QRect column = chart.columnRect(int(chart.columns().size()) - 1);
    const int unit = chart.fontMetrics().height();
    const auto runs
        = inkRuns(image, column.bottom() - unit, column.bottom() + 1, qRgb(255, 255, 255));
    QVERIFY(!runs.empty());
    QVERIFY(runs.back().second < chart.width());
}

void TestRecordsChart::aReaderHearsEachColumn()
{
    RecordsChart chart;
    chart.setCounts(m_player, m_program);
    chart.resize(chart.sizeHint());
    chart.show();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&chart);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Matches per game"));
    QVERIFY(list->state().focusable);
    // A column each, 13 to 16, as the bars stand: named by its matches,
    // described by its bars.
    QCOMPARE(list->childCount(), 4);
    const QStringList names {QStringLiteral("13 matches"), QStringLiteral("14 matches"),
        QStringLiteral("15 matches"), QStringLiteral("16 matches")};
    const QStringList counts {QStringLiteral("2 of your games, 0 of the program's."),
        QStringLiteral("0 of your games, 3 of the program's."),
        QStringLiteral("4 of your games, 1 of the program's."),
        QStringLiteral("1 of your games, 0 of the program's.")};
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        QVERIFY(item && item->isValid());
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), names[i]);
        QCOMPARE(item->text(QAccessible::Description), counts[i]);
        QCOMPARE(list->indexOfChild(item), i);
        QCOMPARE(item->parent(), list);
        // Where the reader says it is: over its own bars.
        const QRect onScreen = item->rect();
        const QRect bar = chart.bar(i == 1 ? Series::Program : Series::Player, 13 + i);
        QVERIFY(onScreen.contains(QRect(chart.mapToGlobal(bar.topLeft()), bar.size())));
        QCOMPARE(list->childAt(onScreen.center().x(), onScreen.center().y()), item);
    }
    // Fewer columns: the items past them read as gone.
    QAccessibleInterface *fourth = list->child(3);
    chart.setCounts({{15, 1}}, {});
    QCOMPARE(list->childCount(), 1);
    QVERIFY(!fourth->isValid());
    QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("15 matches"));
    QCOMPARE(list->child(0)->text(QAccessible::Description),
        QStringLiteral("1 of your games, 0 of the program's."));
}

void TestRecordsChart::keysMoveBetweenColumns()
{
    RecordsChart chart;
    chart.setCounts(m_player, m_program);
    chart.resize(chart.sizeHint());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.activateWindow();
    chart.setFocus();
    QTRY_VERIFY(chart.hasFocus());
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&chart);
    QCOMPARE(list->focusChild(), list->child(0));
    QVERIFY(list->child(0)->state().focused);
    focusedChildren.clear();
    QTest::keyClick(&chart, Qt::Key_Right);
    QTest::keyClick(&chart, Qt::Key_Right);
    QCOMPARE(chart.currentColumn(), 2);
    QCOMPARE(list->focusChild(), list->child(2));
    QVERIFY(list->child(2)->state().focused);
    QVERIFY(!list->child(0)->state().focused);
    QTest::keyClick(&chart, Qt::Key_End);
    QCOMPARE(chart.currentColumn(), 3);
    QTest::keyClick(&chart, Qt::Key_Right); // no further
    QCOMPARE(chart.currentColumn(), 3);
    QTest::keyClick(&chart, Qt::Key_Home);
    QTest::keyClick(&chart, Qt::Key_Left);
    QCOMPARE(chart.currentColumn(), 0);
    if (m_listening)
        QCOMPARE(focusedChildren, (QList<int> {1, 2, 3, 0}));
    // The column the keys are on is framed in the highlight colour, and only
    // while the chart has the focus.
    const QImage focused = rendered(chart);
    chart.clearFocus();
    const QImage unfocused = rendered(chart);
    const QRect column = chart.columnRect(0);
    const QRgb highlight = chart.palette().color(QPalette::Highlight).rgb();
    int differing = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                ++differing;
                QVERIFY(column.adjusted(-3, -3, 3, 3).contains(x, y));
                QCOMPARE(QColor(focused.pixel(x, y)), QColor(highlight));
            }
        }
    }
    QVERIFY(differing > 0);
    // A frame that shows: at least two pixels wide on either side of the column.
    int across = 0;
    for (int x = 0; x < focused.width(); ++x)
        across += focused.pixel(x, column.center().y()) == highlight;
    QVERIFY2(across >= 4, qPrintable(QString::number(across)));
}

void TestRecordsChart::followsTheFont_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("9 points") << 9;
    QTest::newRow("20 points") << 20;
}

void TestRecordsChart::followsTheFont()
{
    // Sizes come from the font: at 20 points the legend, the counts and the
    // axis stay whole and apart, on a screen's width.
    QFETCH(int, points);
    RecordsChart chart;
    QFont font = chart.font();
    font.setPointSize(points);
    chart.setFont(font);
    std::map<int, int> player;
    for (int m = 12; m <= 21; ++m)
        player[m] = m == 14 ? 100000 : 1 + m % 3;
    chart.setCounts(player, {{12, 20}, {16, 999}});
    const QSize hint = chart.sizeHint();
    QVERIFY(hint.width() <= chart.screen()->availableGeometry().width());
    QVERIFY(hint.height() >= 8 * chart.fontMetrics().height());
    chart.resize(hint);
    const QImage image = rendered(chart);
    const QRgb paper = image.pixel(0, 0);
    const int unit = chart.fontMetrics().height();

    // The legend's text ends inside the chart.
    const auto legend = inkRuns(image, 0, 2 * unit, paper);
    QVERIFY(!legend.empty());
    QVERIFY(legend.back().second < chart.width() - 1);
    // The first swatch is centred on the line of its name: the name's capital Y
    // gives the line's top, from its ink's top.
    const QRgb blue = RecordsChart::colour(Series::Player).rgb();
    QRect swatch;
    for (int y = 0; y < 2 * unit; ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            if (image.pixel(x, y) == blue)
                swatch |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!swatch.isEmpty());
    const auto name = inkRuns(image, swatch.top() - unit / 2, swatch.bottom() + unit / 2, paper);
    const auto y = std::find_if(name.begin(), name.end(),
        [&](const std::pair<int, int> &run) { return run.first > swatch.right(); });
    QVERIFY(y != name.end());
    int capTop = image.height();
    for (int row = swatch.top() - unit / 2; row <= swatch.bottom() && capTop == image.height();
         ++row) {
        for (int x = y->first; x <= y->second; ++x) {
            const QColor c(image.pixel(x, row));
            if (image.pixel(x, row) != paper && c.saturation() < 60 && c.lightness() < 160)
                capTop = row;
        }
    }
    const QFontMetrics metrics = chart.fontMetrics();
    const int lineTop = capTop - (metrics.ascent() - metrics.capHeight());
    const int offCentre = (swatch.top() - lineTop) - (lineTop + unit - 1 - swatch.bottom());
    QVERIFY2(qAbs(offCentre) <= 2, qPrintable(QStringLiteral("%1").arg(offCentre)));
    // The axis: labels with space between them, none as wide as two.
    const QRect first = chart.columnRect(0);
    const auto axis = inkRuns(image, first.bottom() - unit, first.bottom() + 1, paper);
    QVERIFY2(axis.size() >= 3, qPrintable(QString::number(axis.size())));
    const int label = chart.fontMetrics().horizontalAdvance(QStringLiteral("00"));
    for (const auto &[left, right] : axis)
        QVERIFY2(
            right - left <= label + 2, qPrintable(QStringLiteral("%1-%2").arg(left).arg(right)));
    // Nothing is cut off at the bottom: the labels' last row of ink lies above it.
    int lowest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (image.pixel(x, y) != paper && c.saturation() < 60 && c.lightness() < 160)
                lowest = y;
        }
    }
    QVERIFY2(lowest < chart.height() - 2, qPrintable(QString::number(lowest)));
    // The tallest bar's count stands over it, below the legend.
    const QRect tallest = chart.bar(Series::Player, 14);
    QVERIFY(tallest.top() > 2 * unit);
    bool countInk = false;
    for (int y = unit; y < tallest.top() - 1 && !countInk; ++y) {
        for (int x = tallest.left() - 2; x <= tallest.right() + 2 && !countInk; ++x) {
            const QColor c(image.pixel(x, y));
            countInk = image.pixel(x, y) != paper && c.saturation() < 60 && c.lightness() < 160;
        }
    }
    QVERIFY(countInk);

    // Two dozen columns: labels that do not fit are left out, never run together.
    player.clear();
    for (int m = 7; m <= 35; ++m)
        player[m] = 1;
    chart.setCounts(player, {{12, 1}});
    chart.resize(chart.sizeHint());
    const QImage many = rendered(chart);
    const QRect column = chart.columnRect(0);
    // Ink closer than a space belongs to one label.
    const int space = chart.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    std::vector<std::pair<int, int>> labels;
    for (const auto &run : inkRuns(many, column.bottom() - unit, column.bottom() + 1, paper)) {
        if (!labels.empty() && run.first - labels.back().second <= space)
            labels.back().second = run.second;
        else
            labels.push_back(run);
    }
    QVERIFY2(labels.size() >= 4, qPrintable(QString::number(labels.size())));
    const int widest = chart.fontMetrics().horizontalAdvance(QStringLiteral("30+"));
    for (const auto &[left, right] : labels)
        QVERIFY2(
            right - left <= widest + 2, qPrintable(QStringLiteral("%1-%2").arg(left).arg(right)));
    // The last one, "30+", is always there, whole.
    QVERIFY(labels.back().second < chart.width() - 1);
    QVERIFY(labels.back().second - labels.back().first
        >= chart.fontMetrics().horizontalAdvance(QStringLiteral("30")));
}

void TestRecordsChart::anUprightCountStaysOverItsBar_data()
{
    QTest::addColumn<int>("points"); // 0 for the font as it is
    QTest::newRow("as it is") << 0;
    QTest::newRow("20 points") << 20;
}

void TestRecordsChart::anUprightCountStaysOverItsBar()
{
    // Three digits are wider than a bar: each count stands upright over its
    // own bar, its foot just above it, and never across the bar beside it.
    QFETCH(int, points);
    RecordsChart chart;
    if (points) {
        QFont font = chart.font();
        font.setPointSize(points);
        chart.setFont(font);
    }
    chart.setCounts({{12, 1}, {13, 250}, {14, 1}}, {{13, 240}});
    chart.resize(chart.sizeHint());
    const QImage image = rendered(chart);
    const QRect player = chart.bar(Series::Player, 13);
    const QRect program = chart.bar(Series::Program, 13);
    const QRect column = chart.columnRect(chart.columnOf(13));
    // Above the taller bar only these two counts have ink.
    const auto runs = inkRuns(image, column.top(), player.top(), image.pixel(0, 0));
    QCOMPARE(int(runs.size()), 2);
    const int gap = (column.width() - player.width() - program.width()) / 2;
    for (int i = 0; i < 2; ++i) {
        const QRect bar = i == 0 ? player : program;
        const auto [left, right] = runs[std::size_t(i)];
        QVERIFY2(bar.left() - gap <= left && right <= bar.right() + gap,
            qPrintable(QStringLiteral("ink %1-%2 over a bar %3-%4")
                           .arg(left)
                           .arg(right)
                           .arg(bar.left())
                           .arg(bar.right())));
    }
    // The foot: the lowest ink of the player's count just above its bar.
    int foot = column.top();
    for (int y = column.top(); y < player.top(); ++y) {
        for (int x = runs[0].first; x <= runs[0].second; ++x) {
            const QColor c(image.pixel(x, y));
            if (c.saturation() < 60 && c.lightness() < 160)
                foot = y;
        }
    }
    QVERIFY2(
        player.top() - foot <= chart.fontMetrics().height() / 2, qPrintable(QString::number(foot)));
}

QTEST_MAIN(TestRecordsChart)
#include "tst_recordschart.moc"
