#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

class KnownResultsWindow;

// The "Known results" window as a screen reader sees it: a frame whose
// children are the eight nodes, A to H (see KnownResultsNodeAccessible).
class KnownResultsAccessible : public QAccessibleWidget
{
public:
    explicit KnownResultsAccessible(KnownResultsWindow *window);
    ~KnownResultsAccessible() override;

    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    KnownResultsWindow *picture() const;

    mutable QHash<int, QAccessible::Id> m_nodes; // player to the node's interface
};
