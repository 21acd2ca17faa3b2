/*
 * Draws two series of counts as pairs of bars, one pair for each number of matches. setCounts()
 * turns the two maps into m_columns and m_most, which the texts, sizes and painting then read.
 * layout() works out the geometry from the widget's size and font, and bar(), columnRect() and
 * paintEvent() each call it afresh, so they agree without a stored layout. Texts for the axis and
 * the accessible description come from the same columns.
 */
#include "RecordsChart.h"

#include "PuzzleTexts.h"
#include "RecordsChartAccessible.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// A number of matches that no game had is missing from the map and counts as 0.
int countIn(const std::map<int, int> &counts, int matches)
{
    const auto it = counts.find(matches);
    return it == counts.end() ? 0 : it->second;
}

} // namespace

RecordsChart::RecordsChart(QWidget *parent) : QWidget(parent)
{
    installRecordsChartAccessible();
    setObjectName(QStringLiteral("RecordsChart"));
    setAccessibleName(tr("Matches per game"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Gives the empty chart its description and a valid m_current before any counts arrive.
    setCounts({}, {});
}

// Example, with Gathered at 30: player {12: 3, 35: 1} and program {14: 2} give columns 12 to 30.
// Column 12 holds 3 and 0, column 14 holds 0 and 2, and the last, gathering one, holds 1 and 0.
void RecordsChart::setCounts(const std::map<int, int> &player, const std::map<int, int> &program)
{
    // The columns run from the fewest matches to the most, the long games gathered.
    int first = Gathered;
    // With both maps empty, `last` stays below `first` and no column is made.
    int last = 0;
    for (const auto *counts : {&player, &program}) {
        if (!counts->empty()) {
            // The map's keys are sorted, so its first and last entries are the extremes. Capping
            // at Gathered leaves one column when every game is that long.
            first = std::min({first, counts->begin()->first, Gathered});
            last = std::max(last, std::min(counts->rbegin()->first, Gathered));
        }
    }
    m_columns.clear();
    // Numbers without games get a column too, so the axis has no jumps.
    for (int m = first; m <= last; ++m)
        m_columns.push_back({m, countIn(player, m), countIn(program, m), false});
    if (!m_columns.empty() && last == Gathered) {
        Column &gathered = m_columns.back();
        gathered.gathers = true;
        // lower_bound() includes Gathered itself, whose games countIn() has already put here;
        // without the zeroes they would count twice.
        gathered.player = gathered.program = 0;
        for (auto it = player.lower_bound(Gathered); it != player.end(); ++it)
            gathered.player += it->second;
        for (auto it = program.lower_bound(Gathered); it != program.end(); ++it)
            gathered.program += it->second;
    }
    // The highest single count sets the scale of both series, so their bars can be compared.
    m_most = 0;
    for (const Column &column : m_columns)
        m_most = std::max({m_most, column.player, column.program});
    // Fewer columns may have come, and m_current must stay a valid index; with no columns it is 0,
    // which points at nothing.
    m_current = std::clamp(m_current, 0, std::max(0, int(m_columns.size()) - 1));
    setAccessibleDescription(description());
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    updateGeometry();
    update();
}

// Long games share the last column: with Gathered at 30, 35 finds the column of 30. Returns -1
// when no column covers the number.
int RecordsChart::columnOf(int matches) const
{
    for (int i = 0; i < int(m_columns.size()); ++i) {
        if (m_columns[i].matches == std::min(matches, Gathered))
            return i;
    }
    return -1;
}

QColor RecordsChart::colour(Series series)
{
    return series == Series::Player ? QColor(0x1f, 0x5f, 0xbf) : QColor(0xe0, 0x8a, 0x1e);
}

QString RecordsChart::countText(int count) const
{
    return PuzzleTexts::number(count);
}

QString RecordsChart::axisLabel(int column) const
{
    const Column &c = m_columns[column];
    //: The last column of the chart: games of 30 matches or more.
    return c.gathers ? tr("%1+").arg(PuzzleTexts::number(c.matches))
                     : PuzzleTexts::number(c.matches);
}

// The plural form follows the number of matches (%n), not the two counts of games.
QString RecordsChart::columnText(int column) const
{
    const Column &c = m_columns[column];
    const QString player = PuzzleTexts::number(c.player);
    const QString program = PuzzleTexts::number(c.program);
    if (c.gathers) {
        return tr("%n or more matches: %1 of your games, %2 of the program's.", nullptr, c.matches)
            .arg(player, program);
    }
    return tr("%n matches: %1 of your games, %2 of the program's.", nullptr, c.matches)
        .arg(player, program);
}

QString RecordsChart::columnName(int column) const
{
    const Column &c = m_columns[column];
    if (c.gathers)
        return tr("%n or more matches", nullptr, c.matches);
    return tr("%n matches", nullptr, c.matches);
}

QString RecordsChart::columnCounts(int column) const
{
    const Column &c = m_columns[column];
    return tr("%1 of your games, %2 of the program's.")
        .arg(PuzzleTexts::number(c.player), PuzzleTexts::number(c.program));
}

// Columns without games are left out, so a listener does not sit through the gaps that the drawn
// axis keeps.
QString RecordsChart::description() const
{
    QStringList parts;
    for (int i = 0; i < int(m_columns.size()); ++i) {
        if (m_columns[i].player || m_columns[i].program)
            parts << columnText(i);
    }
    if (parts.isEmpty())
        return tr("No finished games yet.");
    return parts.join(QLatin1Char(' '));
}

// The width a column takes when there is room. With "00" 14 pixels wide, a bar is 16 and the pair
// with its gap 40; a 20-pixel label in a 16-pixel font needs only 28, so 40 is used.
int RecordsChart::preferredSlot() const
{
    const QFontMetrics metrics = fontMetrics();
    // A pair of bars wide enough for two-digit counts, and room for the widest label.
    const int bar = metrics.horizontalAdvance(QStringLiteral("00")) + 2;
    int label = 0;
    for (int i = 0; i < int(m_columns.size()); ++i)
        label = std::max(label, metrics.horizontalAdvance(axisLabel(i)));
    return std::max(2 * bar + bar / 2, label + metrics.height() / 2);
}

// Example: width 400, font height 16, ten columns and a preferred slot of 40. The margin is 8, the
// slot 384 / 10 = 38, the gap 7, each bar 15, and the columns start at (400 - 380) / 2 = 10.
RecordsChart::Layout RecordsChart::layout(int width, int height) const
{
    const QFontMetrics metrics = fontMetrics();
    const int unit = metrics.height();
    const int margin = unit / 2;
    Layout l;
    // The legend's entries flow onto a second line when the chart is narrow.
    const int entries = metrics.horizontalAdvance(tr("Your games"))
        + metrics.horizontalAdvance(tr("The program's counts")) + 4 * unit;
    l.legendLines = entries > width - 2 * margin ? 2 : 1;
    const int columns = std::max(1, int(m_columns.size()));
    // Three pixels are the least that hold two one-pixel bars and a gap. The inner max keeps the
    // clamp's upper bound from falling below its lower one.
    l.slot = std::clamp((width - 2 * margin) / columns, 3, std::max(3, preferredSlot()));
    const int gap = std::max(1, l.slot / 5);
    l.barWidth = std::max(1, (l.slot - gap) / 2);
    l.left = (width - columns * l.slot) / 2;
    l.countHeight = unit;
    // countStyle() reads the slot and bar width, so both must be set by now. An upright count is
    // as tall as its text is long, and the band over the plot grows to fit the longest.
    for (const Column &c : m_columns) {
        for (int count : {c.player, c.program}) {
            if (count && countStyle(count, l) == 1)
                l.countHeight
                    = std::max(l.countHeight, metrics.horizontalAdvance(countText(count)) + 2);
        }
    }
    // Does not depend on `height`, so the size hints may pass 0 and use the plot's top alone.
    const int top = margin + l.legendLines * unit + margin / 2 + l.countHeight;
    const int axis = unit + 2;
    l.plot = QRect(margin, top, width - 2 * margin, std::max(1, height - top - axis - margin));
    return l;
}

// Returns 0 for a count written level, 1 for upright, -1 for none. The room is the bar and half
// the gap: with a slot of 38 and bars of 15, 15 + 7 / 2 = 18 pixels, so a 16-pixel text stays
// level.
int RecordsChart::countStyle(int count, const Layout &layout) const
{
    const QFontMetrics metrics = fontMetrics();
    const int room = layout.barWidth + std::max(1, layout.slot / 5) / 2;
    if (metrics.horizontalAdvance(countText(count)) <= room)
        return 0;
    // Upright, a count's digits stand over its bar alone.
    return metrics.ascent() <= room ? 1 : -1;
}

QSize RecordsChart::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int unit = metrics.height();
    const int legend = metrics.horizontalAdvance(tr("Your games"))
        + metrics.horizontalAdvance(tr("The program's counts")) + 5 * unit;
    // Wide enough for the legend on one line and for each column at its preferred width, and at
    // least 20 line heights.
    int width = std::max(
        {legend, unit + std::max(1, int(m_columns.size())) * preferredSlot(), 20 * unit});
    // Never wider than the screen leaves for the window around it.
    if (const QScreen *s = screen())
        width = std::min(width, s->availableGeometry().width() - 6 * unit);
    const Layout l = layout(width, 0);
    return {width, l.plot.top() + 9 * unit + unit / 2};
}

QSize RecordsChart::minimumSizeHint() const
{
    const int unit = fontMetrics().height();
    // Columns may shrink to a third of a line height here, far below preferredSlot(); layout()
    // then narrows the bars, and counts that do not fit are left out.
    const int width = unit + std::max(1, int(m_columns.size())) * std::max(4, unit / 3);
    return {std::max(width, 12 * unit), layout(width, 0).plot.top() + 5 * unit};
}

// Spans the band for the counts, the bars and the axis label; its bottom edge is that of the label
// rectangles in paintAxis().
QRect RecordsChart::columnRect(int column) const
{
    const Layout l = layout(width(), height());
    const int x = l.left + column * l.slot;
    const int top = l.plot.top() - l.countHeight;
    return QRect(x, top, l.slot, l.plot.bottom() + fontMetrics().height() + 3 - top);
}

// Gives an empty rectangle where there is nothing to draw: no such column, or no games in it for
// this series.
QRect RecordsChart::bar(Series series, int matches) const
{
    const int column = columnOf(matches);
    if (column < 0 || m_most == 0)
        return {};
    const Column &c = m_columns[column];
    const int games = series == Series::Player ? c.player : c.program;
    if (games == 0)
        return {};
    const Layout l = layout(width(), height());
    // Centres the pair in its slot: with a slot of 38 and bars of 15, 4 pixels stay free on either
    // side. The program's bar stands one bar width further right.
    const int pairLeft = l.left + column * l.slot + (l.slot - 2 * l.barWidth) / 2;
    const int x = pairLeft + (series == Series::Program) * l.barWidth;
    // Rounds to the nearest pixel: 3 games where the most is 7, in a plot 100 high, give (300 + 3)
    // / 7 = 43. The product is taken in 64 bits so that it cannot overflow, and even one game
    // shows as a pixel.
    const int h = std::max(1, int((qint64(games) * l.plot.height() + m_most / 2) / m_most));
    return QRect(x, l.plot.bottom() + 1 - h, l.barWidth, h);
}

void RecordsChart::paintLegend(QPainter &painter) const
{
    const QFontMetrics metrics = fontMetrics();
    const int unit = metrics.height();
    const int margin = unit / 2;
    const int swatch = metrics.ascent() * 3 / 4;
    int x = margin;
    int y = margin;
    for (auto [series, name] : {std::pair {Series::Player, tr("Your games")},
             std::pair {Series::Program, tr("The program's counts")}}) {
        const int entry = swatch + unit / 3 + metrics.horizontalAdvance(name);
        // The first entry never wraps. layout() allows four line heights for swatches and spaces,
        // more than is used here, so this wraps only where a second line was reserved.
        if (x > margin && x + entry > width() - margin) {
            x = margin;
            y += unit;
        }
        painter.fillRect(QRect(x, y + (unit - swatch) / 2, swatch, swatch), colour(series));
        x += swatch + unit / 3;
        painter.drawText(QRect(x, y, metrics.horizontalAdvance(name) + 1, unit),
            Qt::AlignLeft | Qt::AlignVCenter, name);
        x += metrics.horizontalAdvance(name) + unit;
    }
}

// Needs at least one column, as the last label is measured first; paintEvent() returns before this
// when there is none.
void RecordsChart::paintAxis(QPainter &painter, const Layout &l) const
{
    const QFontMetrics metrics = fontMetrics();
    const int columns = int(m_columns.size());
    const auto labelRect = [&](int column) {
        const int w = metrics.horizontalAdvance(axisLabel(column)) + 2;
        const int centre = l.left + column * l.slot + l.slot / 2;
        return QRect(centre - w / 2, l.plot.bottom() + 3, w, metrics.height());
    };
    // The last label always, then from the left those that leave a space to the last drawn.
    const QRect last = labelRect(columns - 1);
    int right = -1;
    for (int i = 0; i < columns; ++i) {
        const QRect r = labelRect(i);
        const int space = metrics.horizontalAdvance(QLatin1Char(' '));
        // With a 4-pixel space and the last drawn label ending at 50, the next must start at 55 or
        // later, and must also end more than 4 pixels before the final label.
        if (i < columns - 1 && (r.left() <= right + space || r.right() + space >= last.left()))
            continue;
        painter.drawText(r, Qt::AlignHCenter | Qt::AlignTop, axisLabel(i));
        right = r.right();
    }
}

void RecordsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    paintLegend(painter);
    const Layout l = layout(width(), height());
    // Returns before the axis and the focus frame, which both index m_columns.
    if (m_columns.empty()) {
        painter.drawText(l.plot, Qt::AlignCenter, tr("No finished games yet"));
        return;
    }
    painter.fillRect(QRect(l.plot.left(), l.plot.bottom() + 1, l.plot.width(), 1),
        palette().color(QPalette::Mid));
    const QFontMetrics metrics = fontMetrics();
    for (const Column &c : m_columns) {
        for (Series series : {Series::Player, Series::Program}) {
            // A gathering column's `matches` is Gathered itself, so bar() finds it like the
            // others.
            const QRect b = bar(series, c.matches);
            if (b.isEmpty())
                continue;
            painter.fillRect(b, colour(series));
            const int count = series == Series::Player ? c.player : c.program;
            const QString text = countText(count);
            const int style = countStyle(count, l);
            if (style == 0) {
                const int w = metrics.horizontalAdvance(text) + 2;
                painter.drawText(QRect(b.center().x() + 1 - w / 2, b.top() - metrics.height(), w,
                                     metrics.height()),
                    Qt::AlignHCenter | Qt::AlignBottom, text);
            } else if (style == 1) {
                // Upright, read from the bottom up, its foot just above the bar.
                painter.save();
                // The turn to the left puts the digits' tops on the left of the baseline, so the
                // baseline is moved right to centre them. With ascent 13 and descent 3 it moves 16
                // / 2 - 3 = 5, and the text reaches 8 pixels to each side.
                painter.translate(
                    b.center().x() + 1 + metrics.height() / 2 - metrics.descent(), b.top() - 2);
                painter.rotate(-90);
                painter.drawText(0, 0, text);
                painter.restore();
            }
        }
    }
    paintAxis(painter, l);
    if (hasFocus()) {
        // The column the keys are on, framed in the highlight colour.
        const int pen = std::max(2, metrics.height() / 8);
        painter.setPen(QPen(palette().color(QPalette::Highlight), pen));
        painter.setBrush(Qt::NoBrush);
        // The outline is drawn half a pen to either side of its path, so the rectangle is drawn in
        // by that much. The further 1 is there because drawRect() draws its right and bottom lines
        // one pixel past the rectangle's size.
        painter.drawRect(
            columnRect(m_current).adjusted(pen / 2, pen / 2, -pen / 2 - 1, -pen / 2 - 1));
    }
}
