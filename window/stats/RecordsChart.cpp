#include "RecordsChart.h"

#include "PuzzleTexts.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int Margin = 8;
constexpr int LegendHeight = 20;
constexpr int AxisHeight = 18;
constexpr int CountHeight = 14;
constexpr int BarWidth = 12;
constexpr int Gap = 6; // between the pairs of bars

int countIn(const std::map<int, int> &counts, int matches)
{
    const auto it = counts.find(matches);
    return it == counts.end() ? 0 : it->second;
}

} // namespace

RecordsChart::RecordsChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RecordsChart"));
    setAccessibleName(tr("Matches per game"));
    setMinimumHeight(160);
    setCounts({}, {});
}

void RecordsChart::setCounts(const std::map<int, int> &player, const std::map<int, int> &program)
{
    m_player = player;
    m_program = program;
    m_first = 0;
    m_last = -1;
    m_most = 0;
    for (const auto *counts : {&m_player, &m_program}) {
        for (const auto &[matches, games] : *counts) {
            m_first = m_last < m_first ? matches : std::min(m_first, matches);
            m_last = std::max(m_last, matches);
            m_most = std::max(m_most, games);
        }
    }
    setAccessibleDescription(description());
    setMinimumWidth(sizeHint().width());
    updateGeometry();
    update();
}

int RecordsChart::count(Series series, int matches) const
{
    return countIn(series == Series::Player ? m_player : m_program, matches);
}

QColor RecordsChart::colour(Series series)
{
    return series == Series::Player ? QColor(0x1f, 0x5f, 0xbf) : QColor(0xe0, 0x8a, 0x1e);
}

QString RecordsChart::description() const
{
    if (m_last < m_first)
        return tr("No finished games yet.");
    QStringList parts;
    for (int m = m_first; m <= m_last; ++m) {
        const int player = count(Series::Player, m);
        const int program = count(Series::Program, m);
        if (player || program) {
            parts << tr("%1 matches: %2 of your games, %3 of the program's.")
                         .arg(PuzzleTexts::number(m), PuzzleTexts::number(player),
                             PuzzleTexts::number(program));
        }
    }
    return parts.join(QLatin1Char(' '));
}

int RecordsChart::slotWidth() const
{
    return 2 * BarWidth + Gap;
}

int RecordsChart::slotLeft(int matches) const
{
    // The pairs of bars, centred in the plot.
    const QRect area = plot();
    const int columns = m_last - m_first + 1;
    return area.left() + (area.width() - columns * slotWidth()) / 2 + Gap / 2
        + (matches - m_first) * slotWidth();
}

QSize RecordsChart::sizeHint() const
{
    const int columns = std::max(1, m_last - m_first + 1);
    return {std::max(360, 2 * Margin + columns * slotWidth()), 220};
}

QRect RecordsChart::plot() const
{
    const int top = Margin + LegendHeight + CountHeight;
    return QRect(Margin, top, width() - 2 * Margin, height() - top - AxisHeight - Margin);
}

QRect RecordsChart::bar(Series series, int matches) const
{
    const int games = count(series, matches);
    if (games == 0 || m_most == 0)
        return {};
    const QRect area = plot();
    const int x = slotLeft(matches) + (series == Series::Program) * BarWidth;
    const int height = (games * area.height() + m_most / 2) / m_most;
    return QRect(x, area.bottom() + 1 - height, BarWidth, height);
}

void RecordsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    const QRect area = plot();
    const QFontMetrics metrics(font());

    // The legend: a swatch and a name for each series.
    int x = Margin;
    for (auto [series, name] : {std::pair {Series::Player, tr("Your games")},
             std::pair {Series::Program, tr("The program's counts")}}) {
        painter.fillRect(QRect(x, Margin + 4, 12, 12), colour(series));
        x += 16;
        painter.drawText(QRect(x, Margin, metrics.horizontalAdvance(name) + 4, LegendHeight - 4),
            Qt::AlignLeft | Qt::AlignVCenter, name);
        x += metrics.horizontalAdvance(name) + 16;
    }
    if (m_last < m_first) {
        painter.drawText(area, Qt::AlignCenter, tr("No finished games yet"));
        return;
    }
    painter.fillRect(
        QRect(area.left(), area.bottom() + 1, area.width(), 1), palette().color(QPalette::Mid));
    for (int m = m_first; m <= m_last; ++m) {
        for (Series series : {Series::Player, Series::Program}) {
            const QRect b = bar(series, m);
            if (b.isEmpty())
                continue;
            painter.fillRect(b, colour(series));
            painter.drawText(QRect(b.left() - 4, b.top() - CountHeight, b.width() + 8, CountHeight),
                Qt::AlignHCenter | Qt::AlignBottom, PuzzleTexts::number(count(series, m)));
        }
        painter.drawText(QRect(slotLeft(m) - Gap / 2, area.bottom() + 3, slotWidth(), AxisHeight),
            Qt::AlignHCenter | Qt::AlignTop, PuzzleTexts::number(m));
    }
}
