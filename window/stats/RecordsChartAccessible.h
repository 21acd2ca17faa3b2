#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

class RecordsChart;

// The chart as a screen reader sees it: a list named "Matches per game",
// described by every column that holds a game, whose items are its columns
// (see RecordsChartColumnAccessible). The column the keyboard is on has the
// focus while the chart has it, so a reader speaks each column as the arrow
// keys reach it.
class RecordsChartAccessible : public QAccessibleWidget
{
public:
    explicit RecordsChartAccessible(RecordsChart *chart);
    ~RecordsChartAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    RecordsChart *chart() const;

    mutable QHash<int, QAccessible::Id> m_columns; // column to its item's interface
};

// Installs, once, the interface above for every RecordsChart.
void installRecordsChartAccessible();
