/*
 * Gives Qt's accessibility layer a list for the chart and builds an item for a column only when
 * that column is first asked for. The map from column to id makes later requests return the same
 * item, and lets an item be turned back into its index. Items are not dropped when the chart gets
 * fewer columns: they stay registered until the list itself is destroyed.
 */
#include "RecordsChartAccessible.h"

#include "RecordsChart.h"
#include "RecordsChartColumnAccessible.h"

namespace {

QAccessibleInterface *create(const QString &className, QObject *object)
{
    if (className == QLatin1String("RecordsChart"))
        return new RecordsChartAccessible(static_cast<RecordsChart *>(object));
    // Null leaves any other class to Qt's remaining factories.
    return nullptr;
}

} // namespace

void installRecordsChartAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(create);
        return true;
    }();
    Q_UNUSED(installed);
}

RecordsChartAccessible::RecordsChartAccessible(RecordsChart *chart)
    : QAccessibleWidget(chart, QAccessible::List)
{ }

RecordsChartAccessible::~RecordsChartAccessible()
{
    // The items have no QObject whose end would remove them from Qt's cache, so the list must
    // delete them.
    for (QAccessible::Id id : std::as_const(m_columns))
        QAccessible::deleteAccessibleInterface(id);
}

RecordsChart *RecordsChartAccessible::chart() const
{
    return static_cast<RecordsChart *>(widget());
}

int RecordsChartAccessible::childCount() const
{
    return int(chart()->columns().size());
}

QAccessibleInterface *RecordsChartAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // An absent column gives 0, which Qt never uses as an id.
    if (const QAccessible::Id id = m_columns.value(index))
        return QAccessible::accessibleInterface(id);
    auto *column = new RecordsChartColumnAccessible(chart(), index);
    // Registering hands the item to Qt's cache; only its id is kept here.
    m_columns.insert(index, QAccessible::registerAccessibleInterface(column));
    return column;
}

int RecordsChartAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    return m_columns.key(id, -1);
}

QAccessibleInterface *RecordsChartAccessible::childAt(int x, int y) const
{
    const QPoint at = chart()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
        if (chart()->columnRect(i).contains(at))
            return child(i);
    }
    return nullptr;
}

QAccessibleInterface *RecordsChartAccessible::focusChild() const
{
    // With no columns the current one is 0, which child() rejects, so the answer is null.
    return chart()->hasFocus() ? child(chart()->currentColumn()) : nullptr;
}
