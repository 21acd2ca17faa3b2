/*
 * Draws a game's remaining rankings against a straight line for best play. setGame() stores the
 * figures and asks for a repaint; paintEvent() then lays down background, axes, the two lines and
 * the legend, in that order, so that later parts lie on top. Everything placed by value goes
 * through point(), which scales into the area that plot() leaves free of text.
 */
#include "ReviewChart.h"

#include "PuzzleTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int AllOrders = 40320;
// About 4.61, the height of the whole axis in powers of ten.
const double TopLog = std::log10(double(AllOrders));

} // namespace

ReviewChart::ReviewChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ReviewChart"));
    setAccessibleName(tr("Rankings still possible after each match"));
}

QSize ReviewChart::sizeHint() const
{
    return {520, 240};
}

QSize ReviewChart::minimumSizeHint() const
{
    return {240, 140};
}

void ReviewChart::setGame(const std::vector<int> &orders, int bestPlay)
{
    m_orders = orders;
    m_bestPlay = bestPlay;
    //: What a screen reader hears of the chart: the rankings left after the last of %n
    //: matches, and best play's number of matches.
    setAccessibleDescription(
        tr("On a log scale: 40320 rankings at the start, %1 after the last "
           "of %n matches; best play needs at most %2.",
            nullptr, int(orders.size()))
            .arg(PuzzleTexts::number(orders.empty() ? AllOrders : orders.back()),
                PuzzleTexts::number(bestPlay)));
    // The accessible description is set above at once, while the picture follows at the next paint
    // event.
    update();
}

int ReviewChart::lastMatch() const
{
    // The axis must hold both lines: a game of 14 matches against a best play of 16 gives 16.
    return std::max(int(m_orders.size()), m_bestPlay);
}

QRectF ReviewChart::plot() const
{
    const QFontMetricsF metrics(font());
    const qreal left = metrics.horizontalAdvance(QStringLiteral("10000")) + 10;
    const qreal line = metrics.height();
    // Above the area is room for the title and the legend, below it for the match numbers and the
    // word "Matches". The margins follow the font, so the text positions in drawAxes() and
    // drawLegend() must change along with them.
    return QRectF(rect()).adjusted(left, line * 2.4, -line, -line * 2.6);
}

QPointF ReviewChart::point(double matches, double orders) const
{
    const QRectF area = plot();
    // The floor of 1 avoids dividing by zero while there is no game and no best play. Match 8 of
    // 16 lands halfway across.
    const double x = matches / std::max(lastMatch(), 1);
    // Fewer than 1 ranking counts as 1, as the logarithm of 0 has no place on the chart. 1 gives
    // 0, the bottom; 100 gives 2 / 4.61, about 0.43 of the height; 40320 gives 1, the top.
    const double y = std::log10(std::max(orders, 1.0)) / TopLog;
    return {area.left() + x * area.width(), area.bottom() - y * area.height()};
}

void ReviewChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    drawAxes(painter);

    // Best play: halving evenly, 40320 to 1 in its matches.
    QPen dashed(palette().color(QPalette::PlaceholderText), 2, Qt::DashLine);
    painter.setPen(dashed);
    painter.drawLine(point(0, AllOrders), point(m_bestPlay, 1));

    const QColor game = palette().color(QPalette::Highlight);
    painter.setPen(QPen(game, 2));
    QPainterPath path(point(0, AllOrders));
    // The start point stands for match 0, so the figure at index 0 belongs to match 1.
    for (std::size_t i = 0; i < m_orders.size(); ++i)
        path.lineTo(point(double(i + 1), m_orders[i]));
    painter.drawPath(path);
    // Set only after the line is drawn: a brush would fill the area the open path encloses.
    painter.setBrush(game);
    for (std::size_t i = 0; i < m_orders.size(); ++i)
        painter.drawEllipse(point(double(i + 1), m_orders[i]), 2.5, 2.5);
    drawLegend(painter);
}

void ReviewChart::drawAxes(QPainter &painter) const
{
    const QRectF area = plot();
    const QColor ink = palette().color(QPalette::Text);
    const QColor grid = palette().color(QPalette::Mid);
    const QFontMetricsF metrics(font());
    // The top is 40320, where every game starts.
    for (int orders : {1, 10, 100, 1000, 10000}) {
        const qreal y = point(0, orders).y();
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(ink);
        const QRectF label(0, y - metrics.height() / 2, area.left() - 6, metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, PuzzleTexts::number(orders));
    }
    // Keeps the numbers apart on a long axis: 16 matches are marked 0, 2, 4 up to 16, but 22 are
    // marked 0, 4, 8 up to 20.
    const int step = lastMatch() > 20 ? 4 : 2;
    for (int m = 0; m <= lastMatch(); m += step) {
        const qreal x = point(m, 1).x();
        painter.setPen(grid);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(ink);
        const QRectF label(x - 20, area.bottom() + 2, 40, metrics.height());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, PuzzleTexts::number(m));
    }
    painter.drawText(
        QRectF(area.left(), area.bottom() + metrics.height() + 2, area.width(), metrics.height()),
        Qt::AlignHCenter, tr("Matches"));
    painter.drawText(QRectF(0, 0, width(), metrics.height() * 1.2), Qt::AlignLeft | Qt::AlignTop,
        accessibleName());
}

void ReviewChart::drawLegend(QPainter &painter) const
{
    const QFontMetricsF metrics(font());
    const qreal y = metrics.height() * 1.6;
    qreal x = plot().left();
    const auto entry = [&](const QPen &pen, const QString &text) {
        painter.setPen(pen);
        painter.drawLine(QPointF(x, y), QPointF(x + 24, y));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPointF(x + 30, y + metrics.ascent() / 2 - 1), text);
        // Moves the shared x past the sample line, the text and a gap, so the next entry starts
        // clear: a text 50 wide shifts it by 100.
        x += 30 + metrics.horizontalAdvance(text) + 20;
    };
    entry(QPen(palette().color(QPalette::Highlight), 2), tr("This game"));
    entry(QPen(palette().color(QPalette::PlaceholderText), 2, Qt::DashLine),
        tr("Best play: %n matches", nullptr, m_bestPlay));
}
