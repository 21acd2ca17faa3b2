#pragma once

#include <QAccessible>
#include <QPointer>

class RecordsChart;

// One column of the records chart as an item of its list: named by the games
// it counts ("15 matches"), described by its bars ("4 of your games, 1 of the
// program's."). An item whose
// column is gone (the chart has fewer now) reads as empty and invalid.
class RecordsChartColumnAccessible : public QAccessibleInterface
{
public:
    RecordsChartColumnAccessible(RecordsChart *chart, int column);

    bool isValid() const override;
    // Columns have no object of their own: the chart's belongs to the list.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    QPointer<RecordsChart> m_chart;
    int m_column;
};
