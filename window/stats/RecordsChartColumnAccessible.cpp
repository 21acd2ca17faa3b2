/*
 * Answers a screen reader's questions about one column by asking the chart each time, so an item
 * holds no text or position that could go stale. An item can outlive both its column and the
 * chart, so text, rectangle and state first go through isValid().
 */
#include "RecordsChartColumnAccessible.h"

#include "RecordsChart.h"

#include <QWidget>
#include <QWindow>

RecordsChartColumnAccessible::RecordsChartColumnAccessible(RecordsChart *chart, int column)
    : m_chart(chart), m_column(column)
{ }

bool RecordsChartColumnAccessible::isValid() const
{
    // The guarded pointer turns null when the chart is destroyed. With 5 columns the item for
    // index 5 is invalid, and it becomes valid again if new counts bring a sixth.
    return m_chart && m_column < int(m_chart->columns().size());
}

QWindow *RecordsChartColumnAccessible::window() const
{
    // Null as well while the top-level widget has no native window yet.
    return m_chart ? m_chart->window()->windowHandle() : nullptr;
}

QAccessibleInterface *RecordsChartColumnAccessible::parent() const
{
    return m_chart ? QAccessible::queryAccessibleInterface(m_chart) : nullptr;
}

QString RecordsChartColumnAccessible::text(QAccessible::Text type) const
{
    if (!isValid())
        return QString();
    if (type == QAccessible::Name)
        return m_chart->columnName(m_column);
    if (type == QAccessible::Description)
        return m_chart->columnCounts(m_column);
    return QString();
}

QRect RecordsChartColumnAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect column = m_chart->columnRect(m_column);
    // Only the corner needs mapping from the chart to the screen; the size is the same in both.
    return QRect(m_chart->mapToGlobal(column.topLeft()), column.size());
}

QAccessible::State RecordsChartColumnAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    const bool current = m_column == m_chart->currentColumn();
    state.focused = current && m_chart->hasFocus();
    // The current column stays selected when the chart loses the focus, while its focused state
    // goes.
    state.selected = current;
    state.invisible = !m_chart->isVisible();
    return state;
}
