#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

class StringGrid;

// A StringGrid as a screen reader sees it: a table whose cells read their
// strings (see StringGridCellAccessible). The selected cell is the grid's
// selectedCol(); the focused one its current cell while it has the focus.
// The static functions tell the accessibility clients what changed.
class StringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit StringGridAccessible(StringGrid *grid);
    ~StringGridAccessible() override;

    // Children are the cells, row by row.
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // The selection follows what the grid is told; a reader picks with a cell's action.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // A cell's string changed.
    static void cellChanged(StringGrid *grid, int col, int row);
    // A cell's description changed.
    static void cellDescribed(StringGrid *grid, int col, int row);
    // The current cell moved; announced when the grid has the focus.
    static void currentMoved(StringGrid *grid);
    // The selected column moved from `from` to `to` (-1 for none).
    static void selectionMoved(StringGrid *grid, int from, int to);
    // Columns or rows were added or removed.
    static void cellsReset(StringGrid *grid);

private:
    StringGrid *grid() const;
    int indexOf(int col, int row) const;

    mutable QHash<int, QAccessible::Id> m_cells; // child index to the cell's interface
};
