/*
 * Presents the grid as an accessible table, making a cell's interface when it is first asked for
 * and keeping its id by child index. Lookups by position, focus, or row and column all end in
 * child(), so a cell keeps one interface until modelChange() drops them. The table frees the
 * interfaces it registered, there and in its destructor.
 */
#include "StringGridAccessible.h"

#include "StringGrid.h"
#include "StringGridCellAccessible.h"

#include <QWidget>

StringGridAccessible::StringGridAccessible(StringGrid *grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{ }

StringGridAccessible::~StringGridAccessible()
{
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

StringGrid *StringGridAccessible::grid() const
{
    // The constructor accepts nothing but a StringGrid, so the widget can be cast without a check.
    return static_cast<StringGrid *>(widget());
}

int StringGridAccessible::indexOf(int col, int row) const
{
    return row * grid()->ColCount() + col;
}

int StringGridAccessible::childCount() const
{
    return grid()->ColCount() * grid()->RowCount();
}

QAccessibleInterface *StringGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // An index not yet in the hash gives 0, which is no valid id, and leads to a new cell below.
    if (const QAccessible::Id id = m_cells.value(index))
        return QAccessible::accessibleInterface(id);
    // The range check above has ruled out zero columns, so the division is defined. With 8
    // columns, index 11 becomes column 3 of row 1.
    const int cols = grid()->ColCount();
    auto *cell = new StringGridCellAccessible(grid(), index % cols, index / cols);
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    // Searches the hash by value, so an interface that is not among the cells made so far gives
    // -1.
    return m_cells.key(id, -1);
}

QAccessibleInterface *StringGridAccessible::childAt(int x, int y) const
{
    // Accessibility clients give screen coordinates, while colAt() and rowAt() expect those of the
    // widget.
    const QPoint pos = grid()->mapFromGlobal(QPoint(x, y));
    const int col = grid()->colAt(pos);
    const int row = grid()->rowAt(pos);
    return col < 0 || row < 0 ? nullptr : child(indexOf(col, row));
}

QAccessibleInterface *StringGridAccessible::focusChild() const
{
    if (!grid()->hasFocus())
        return nullptr;
    // In an empty grid the index is 0, which child() answers with null.
    return child(indexOf(grid()->Col(), grid()->Row()));
}

void *StringGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The table interface is the second base class, so its address differs from that of the first;
    // the cast must come before the pointer turns into void.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *StringGridAccessible::cellAt(int row, int column) const
{
    // Both are checked here because child() sees just the combined index: column 8 of row 0 in a
    // grid of 8 columns would otherwise come out as column 0 of row 1.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child(indexOf(column, row));
}

int StringGridAccessible::selectedCellCount() const
{
    return selectedCells().size();
}

QList<QAccessibleInterface *> StringGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    for (int column : selectedColumns()) {
        for (int row = 0; row < rowCount(); ++row)
            cells << cellAt(row, column);
    }
    return cells;
}

int StringGridAccessible::selectedColumnCount() const
{
    return selectedColumns().size();
}

int StringGridAccessible::selectedRowCount() const
{
    return selectedRows().size();
}

int StringGridAccessible::columnCount() const
{
    return grid()->ColCount();
}

int StringGridAccessible::rowCount() const
{
    return grid()->RowCount();
}

QList<int> StringGridAccessible::selectedColumns() const
{
    const int col = grid()->selectedCol();
    // At most one column is selected, and the other selection queries build on this list or on the
    // same selectedCol().
    return col >= 0 && col < columnCount() ? QList<int> {col} : QList<int> {};
}

QList<int> StringGridAccessible::selectedRows() const
{
    // A row is selected when all its cells are: only a grid of one column.
    QList<int> rows;
    if (columnCount() == 1 && grid()->selectedCol() == 0) {
        for (int row = 0; row < rowCount(); ++row)
            rows << row;
    }
    return rows;
}

bool StringGridAccessible::isColumnSelected(int column) const
{
    return selectedColumns().contains(column);
}

bool StringGridAccessible::isRowSelected(int row) const
{
    return selectedRows().contains(row);
}

void StringGridAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    // The cells are cheap to make again: drop them all.
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    // A cell's column and row are set when it is made, so new counts make them stale: index 9 is
    // column 1 of row 1 with 8 columns, but column 4 of row 1 with 5. Ids left here would also
    // lead child() to deleted interfaces.
    m_cells.clear();
}
