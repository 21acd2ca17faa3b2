/*
 * Answers a screen reader's questions about one node from the window's current diagram, picks and
 * geometry on each call, so no copy here can go stale when the puzzle changes. The guarded window
 * pointer turns null once the window is destroyed, and the methods then give a null, empty or
 * invalid answer.
 */
#include "KnownResultsNodeAccessible.h"

#include "PuzzleTexts.h"

#include "KnownResultsWindow.h"

#include <QWindow>

KnownResultsNodeAccessible::KnownResultsNodeAccessible(KnownResultsWindow *window, int player)
    : m_window(window), m_player(player)
{ }

QWindow *KnownResultsNodeAccessible::window() const
{
    // Also null until the widget has a native window.
    return m_window ? m_window->windowHandle() : nullptr;
}

QAccessibleInterface *KnownResultsNodeAccessible::parent() const
{
    return m_window ? QAccessible::queryAccessibleInterface(m_window) : nullptr;
}

QString KnownResultsNodeAccessible::text(QAccessible::Text type) const
{
    if (!m_window)
        return QString();
    // The letter and what is known of it: a reader's review of the window
    // (Orca's flat review) speaks a picture by its name alone.
    if (type == QAccessible::Name)
        return PuzzleTexts::nodeName(m_window->diagram(), m_player);
    if (type == QAccessible::Description)
        return PuzzleTexts::nodeDescription(m_window->diagram(), m_player);
    return QString();
}

QRect KnownResultsNodeAccessible::rect() const
{
    if (!m_window)
        return QRect();
    // Rounds outwards so that the whole circle fits: a node from 10.4 to 30.6 across becomes 10 to
    // 31, 21 pixels wide.
    const QRect node = m_window->nodeRect(m_player).toAlignedRect();
    return QRect(m_window->mapToGlobal(node.topLeft()), node.size());
}

QAccessible::State KnownResultsNodeAccessible::state() const
{
    QAccessible::State state;
    if (!m_window) {
        state.invalid = true;
        return state;
    }
    state.selected = m_window->picked(m_player);
    state.disabled = m_window->dimmed(m_player);
    state.invisible = !m_window->isVisible();
    return state;
}
