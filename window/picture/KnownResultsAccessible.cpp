/*
 * Builds the window's accessible tree on demand: child() makes a node when first asked, registers
 * it with Qt's accessibility cache and keeps only its id, which later calls and indexOfChild()
 * look up. The cache owns the nodes, so the destructor removes them by id.
 */
#include "KnownResultsAccessible.h"

#include "KnownResultsNodeAccessible.h"
#include "KnownResultsWindow.h"

KnownResultsAccessible::KnownResultsAccessible(KnownResultsWindow *window)
    : QAccessibleWidget(window, QAccessible::Window)
{ }

KnownResultsAccessible::~KnownResultsAccessible()
{
    // KnownResultsWindow::showEvent() deletes this interface on opening while accessibility is
    // active; without this loop the old nodes would stay registered.
    for (QAccessible::Id id : std::as_const(m_nodes))
        QAccessible::deleteAccessibleInterface(id);
}

KnownResultsWindow *KnownResultsAccessible::picture() const
{
    return static_cast<KnownResultsWindow *>(widget());
}

QString KnownResultsAccessible::text(QAccessible::Text type) const
{
    // "Ranking complete" once the results fix the order.
    if (type == QAccessible::Description)
        return picture()->diagram().complete() ? picture()->caption() : QString();
    return QAccessibleWidget::text(type);
}

int KnownResultsAccessible::childCount() const
{
    return ResultsDiagram::Players;
}

QAccessibleInterface *KnownResultsAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Registered ids are never 0, so the 0 that value() gives for a missing key means the node is
    // not made yet.
    if (const QAccessible::Id id = m_nodes.value(index))
        return QAccessible::accessibleInterface(id);
    auto *node = new KnownResultsNodeAccessible(picture(), index);
    m_nodes.insert(index, QAccessible::registerAccessibleInterface(node));
    return node;
}

int KnownResultsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    return m_nodes.key(id, -1);
}

QAccessibleInterface *KnownResultsAccessible::childAt(int x, int y) const
{
    const QPointF pos = picture()->mapFromGlobal(QPoint(x, y));
    // Tests the square round each circle, so its corners count as the node; a point between nodes
    // has no child.
    for (int p = 0; p < childCount(); ++p) {
        if (picture()->nodeRect(p).contains(pos))
            return child(p);
    }
    return nullptr;
}
