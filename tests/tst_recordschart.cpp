#include "RecordsChart.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <map>

using Series = RecordsChart::Series;

class TestRecordsChart : public QObject
{
    Q_OBJECT

private slots:
    void barsEqualTheCounts();
    void barsAreCrisp_data();
    void barsAreCrisp();
    void noGames();
    void longGamesShareALastColumn_data();
    void longGamesShareALastColumn();

private:
    const std::map<int, int> m_player {{13, 2}, {15, 4}, {16, 1}};
    const std::map<int, int> m_program {{14, 3}, {15, 1}};
};

void TestRecordsChart::barsEqualTheCounts()
{
    RecordsChart chart;
    chart.resize(400, 240);
    chart.setCounts(m_player, m_program);
    const int tallest = chart.bar(Series::Player, 15).height();
    QVERIFY(tallest > 100);
    QRect previous;
    for (int m = 12; m <= 17; ++m) {
        for (Series series : {Series::Player, Series::Program}) {
            const auto &counts = series == Series::Player ? m_player : m_program;
            const int games = counts.contains(m) ? counts.at(m) : 0;
            const QRect bar = chart.bar(series, m);
            QCOMPARE(bar.isEmpty(), games == 0);
            if (bar.isEmpty())
                continue;
            // Heights in proportion to the counts, to the pixel; one baseline.
            QCOMPARE(bar.height(), (games * tallest + 2) / 4);
            QCOMPARE(bar.bottom(), chart.bar(Series::Player, 15).bottom());
            // Left to right by matches, each player's bar before the program's.
            if (!previous.isNull())
                QVERIFY(bar.left() >= previous.right());
            previous = bar;
        }
    }
    QCOMPARE(chart.bar(Series::Program, 15).left(), chart.bar(Series::Player, 15).right() + 1);
    QVERIFY(chart.rect().contains(chart.bar(Series::Player, 13)));
    QVERIFY(chart.rect().contains(chart.bar(Series::Player, 16)));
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
        // The legend's swatch carries the colour too.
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
    QImage image(chart.size(), QImage::Format_RGB32);
    chart.render(&image);
    QVERIFY(chart.rect().contains(chart.bar(Series::Player, longest)));
}

QTEST_MAIN(TestRecordsChart)
#include "tst_recordschart.moc"
