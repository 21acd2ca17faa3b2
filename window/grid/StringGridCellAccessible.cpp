/*
 * Presents one grid cell to Qt's accessibility layer, identified by a column and row fixed at
 * construction. No text, geometry or state is cached: queries go back to the grid through a
 * guarded pointer. Those that need cell data check isValid() first and answer empty or invalid
 * otherwise, while window() and parent() need just the grid. Reading is immediate, but a press is
 * posted to the event loop and checked again on delivery.
 */
#include "StringGridCellAccessible.h"

#include "StringGrid.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

StringGridCellAccessible::StringGridCellAccessible(StringGrid *grid, int col, int row)
    : m_grid(grid), m_col(col), m_row(row)
{ }

bool StringGridCellAccessible::isValid() const
{
    // The QPointer turns null when the grid is destroyed, and testing it first keeps the counts
    // from being read through null. If a grid shrinks from 8 columns to 5, an object for column 6
    // turns invalid, as 6 < 5 fails.
    return m_grid && m_col < m_grid->ColCount() && m_row < m_grid->RowCount();
}

QWindow *StringGridCellAccessible::window() const
{
    // windowHandle() is itself null until the top-level widget has a native window, so a live grid
    // can still give null.
    return m_grid ? m_grid->window()->windowHandle() : nullptr;
}

QAccessibleInterface *StringGridCellAccessible::parent() const
{
    return m_grid ? QAccessible::queryAccessibleInterface(m_grid) : nullptr;
}

QString StringGridCellAccessible::text(QAccessible::Text type) const
{
    if (!isValid())
        return QString();
    if (type == QAccessible::Description)
        return m_grid->cellDescription(m_col, m_row);
    if (type != QAccessible::Name && type != QAccessible::Value)
        return QString();
    const QString text = m_grid->Cells(m_col, m_row);
    // Trimming serves the test alone: " A " keeps its spaces, while "  " reads as empty.
    return text.trimmed().isEmpty() ? QString() : text;
}

QRect StringGridCellAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect cell = m_grid->CellRect(m_col, m_row);
    // Accessibility wants screen coordinates. Just the corner is mapped, since the move to the
    // screen leaves the size as it is.
    return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State StringGridCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    // Focus compares column and row, selection the column alone, so a focused cell need not be
    // selected.
    state.focused = m_grid->hasFocus() && m_grid->Col() == m_col && m_grid->Row() == m_row;
    state.invisible = !m_grid->isVisible();
    return state;
}

void *StringGridCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each cast must name its base before the pointer becomes void*: with several bases, they lie
    // at different addresses within the object.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    // A cell that does nothing when clicked (a board cell) offers no action.
    if (type == QAccessible::ActionInterface && isValid() && m_grid->clicksAct())
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

bool StringGridCellAccessible::isSelected() const
{
    return isValid() && m_grid->selectedCol() == m_col;
}

QStringList StringGridCellAccessible::actionNames() const
{
    return {pressAction()};
}

void StringGridCellAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction() || !isValid())
        return;
    // A click arrives from the event loop, after the caller has its answer;
    // one on a window that a modal box blocks goes nowhere.
    QMetaObject::invokeMethod(
        m_grid,
        [grid = m_grid, col = m_col, row = m_row] {
            // Tested on delivery, since a modal box may have opened after the call was posted. The
            // lambda copies the pointer and indices instead of capturing this, so the cell object
            // may be gone by then.
            QWidget *modal = QApplication::activeModalWidget();
            if (grid && (!modal || modal == grid->window()))
                grid->clickCell(col, row);
        },
        Qt::QueuedConnection);
}
