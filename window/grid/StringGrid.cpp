/*
 * Holds the strings, descriptions, sizes and current cell of a grid, and works out from the sizes
 * where each cell lies and how much room the whole needs. The lengths of the two size lists are
 * the column and row counts that isCell() checks against, so strings and descriptions must be
 * resized along with them. Changes of text, current cell, selection and counts are also told to
 * accessibility clients, which know a cell by its index counted row by row, although the storage
 * is by column.
 */
#include "StringGrid.h"

#include <QAccessible>
#include <QMetaMethod>

namespace {

constexpr int DefaultColCount = 8;
constexpr int DefaultRowCount = 1;
constexpr int DefaultColWidth = 24;
constexpr int DefaultRowHeight = 24;

// Index of the cell whose extent (its size plus the line after it) holds pos,
// counting from start; -1 when pos lies before the first or after the last.
int cellAt(const QVector<int> &sizes, int lineWidth, int start, int pos)
{
    if (pos < start)
        return -1;
    int end = start;
    for (int i = 0; i < sizes.size(); ++i) {
        // A line belongs to the cell before it: with start 2, sizes of 24 and a line of 1,
        // positions 2 to 26 are cell 0 and 27 is cell 1.
        end += sizes.at(i) + lineWidth;
        if (pos < end)
            return i;
    }
    return -1;
}

// How many leading cells, each with its line, fit into extent plus one line.
int fullyVisible(const QVector<int> &sizes, int lineWidth, int extent)
{
    int used = 0;
    int count = 0;
    for (int size : sizes) {
        used += size + lineWidth;
        // The line after the last cell may fall outside, hence the spare line: eight cells of 24
        // use 200, which fits an extent of 199, while 198 holds seven.
        if (used > extent + lineWidth)
            break;
        ++count;
    }
    return count;
}

} // namespace

// The descriptions start as a copy of the still empty cells, so m_cells must stay declared before
// m_descriptions.
StringGrid::StringGrid(QWidget *parent)
    : QFrame(parent)
    , m_cells(DefaultColCount, QVector<QString>(DefaultRowCount))
    , m_descriptions(m_cells)
    , m_colWidths(DefaultColCount, DefaultColWidth)
    , m_rowHeights(DefaultRowCount, DefaultRowHeight)
    , m_lineColor(192, 192, 192)
{
    // WinPanel is the classic 2 px sunken edge of a grid control.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(false);
    // Qt does not clear the widget before a paint event, so the painting has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString StringGrid::Cells(int col, int row) const
{
    if (!isCell(col, row))
        return QString();
    return m_cells.at(col).at(row);
}

void StringGrid::setCells(int col, int row, const QString &text)
{
    if (!isCell(col, row))
        return;
    if (m_cells[col][row] == text)
        return;
    m_cells[col][row] = text;
    update(CellRect(col, row));
    notifyCell(QAccessible::NameChanged, col, row);
}

QString StringGrid::cellDescription(int col, int row) const
{
    if (!isCell(col, row))
        return QString();
    return m_descriptions.at(col).at(row);
}

void StringGrid::setCellDescription(int col, int row, const QString &text)
{
    if (!isCell(col, row))
        return;
    if (m_descriptions[col][row] == text)
        return;
    m_descriptions[col][row] = text;
    notifyCell(QAccessible::DescriptionChanged, col, row);
}

void StringGrid::setCol(int col)
{
    moveCurrent(col, m_row);
}

bool StringGrid::clicksAct() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&StringGrid::Click));
}

void StringGrid::clickCell(int col, int row)
{
    if (!isCell(col, row))
        return;
    // Click follows even when the cell was already current. The move comes first so that a handler
    // reads the new cell from Col().
    moveCurrent(col, row);
    emit Click();
}

void StringGrid::setSelectedCol(int col)
{
    // Every column outside the grid becomes -1, so clearing the selection twice is seen as no
    // change.
    if (col < 0 || col >= ColCount())
        col = -1;
    if (col == m_selectedCol)
        return;
    const int old = m_selectedCol;
    m_selectedCol = col;
    notifySelectionMoved(old, col);
}

bool StringGrid::moveCurrent(int col, int row)
{
    if (!isCell(col, row))
        return false;
    if (col == m_col && row == m_row)
        return false;
    // Both the cell that loses the cue and the one that gains it need repainting, so the old
    // rectangle is taken before the members change.
    const QRect old = CellRect(m_col, m_row);
    m_col = col;
    m_row = row;
    if (showsFocusCue()) {
        update(old);
        update(CellRect(m_col, m_row));
    }
    notifyCurrentMoved();
    return true;
}

void StringGrid::setColCount(int count)
{
    count = qMax(0, count);
    // ColCount() reads the length of this list; new columns in the two tables below get RowCount()
    // empty strings each.
    m_colWidths.resize(count, DefaultColWidth);
    m_cells.resize(count, QVector<QString>(RowCount()));
    m_descriptions.resize(count, QVector<QString>(RowCount()));
    // Going from 8 columns to 5 moves a current column of 6 to 4. Without columns it rests at 0,
    // which isCell() then rejects.
    m_col = qBound(0, m_col, qMax(0, count - 1));
    if (m_selectedCol >= count)
        m_selectedCol = -1;
    updateGeometry();
    update();
    // Comes last, as clients may ask for the new counts and cells while they are being told.
    notifyCellsReset();
}

void StringGrid::setRowCount(int count)
{
    count = qMax(0, count);
    m_rowHeights.resize(count, DefaultRowHeight);
    // Each inner vector is one column, so every one of them in both tables takes the new length.
    for (auto *columns : {&m_cells, &m_descriptions}) {
        for (QVector<QString> &column : *columns)
            column.resize(count);
    }
    m_row = qBound(0, m_row, qMax(0, count - 1));
    updateGeometry();
    update();
    notifyCellsReset();
}

void StringGrid::setColWidths(int col, int width)
{
    setSize(m_colWidths, col, width);
}

void StringGrid::setRowHeights(int row, int height)
{
    setSize(m_rowHeights, row, height);
}

void StringGrid::setSize(QVector<int> &sizes, int index, int size)
{
    if (index < 0 || index >= sizes.size())
        return;
    sizes[index] = qMax(0, size);
    // A changed size changes sizeHint(), which the layout has to ask for again, and shifts the
    // cells after it.
    updateGeometry();
    update();
}

int StringGrid::VisibleColCount() const
{
    return fullyVisible(m_colWidths, GridLineWidth(), contentsRect().width());
}

int StringGrid::VisibleRowCount() const
{
    return fullyVisible(m_rowHeights, GridLineWidth(), contentsRect().height());
}

// Sums the sizes and lines before the cell, starting inside the frame. With a frame of 2 and
// default sizes, column 2 of row 0 starts at x = 2 + 2 * 25 = 52. A cell outside the grid gives a
// null rectangle.
QRect StringGrid::CellRect(int col, int row) const
{
    if (!isCell(col, row))
        return QRect();
    const QRect client = contentsRect();
    int x = client.left();
    for (int c = 0; c < col; ++c)
        x += m_colWidths.at(c) + GridLineWidth();
    int y = client.top();
    for (int r = 0; r < row; ++r)
        y += m_rowHeights.at(r) + GridLineWidth();
    return QRect(x, y, m_colWidths.at(col), m_rowHeights.at(row));
}

int StringGrid::colAt(const QPoint &pos) const
{
    const QRect client = contentsRect();
    // Keeps out points on the frame; cellAt() then gives -1 for the empty space beyond the last
    // column.
    if (!client.contains(pos))
        return -1;
    return cellAt(m_colWidths, GridLineWidth(), client.left(), pos.x());
}

int StringGrid::rowAt(const QPoint &pos) const
{
    const QRect client = contentsRect();
    if (!client.contains(pos))
        return -1;
    return cellAt(m_rowHeights, GridLineWidth(), client.top(), pos.y());
}

int StringGrid::totalExtent(const QVector<int> &sizes, int lineWidth)
{
    int total = 0;
    for (int size : sizes)
        total += size + lineWidth;
    // No line is counted after the last cell: eight columns of 24 take 8 * 25 - 1 = 199. An empty
    // list would otherwise give -1.
    return sizes.isEmpty() ? 0 : total - lineWidth;
}

QSize StringGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return QSize(totalExtent(m_colWidths, GridLineWidth()) + frame,
        totalExtent(m_rowHeights, GridLineWidth()) + frame);
}

void StringGrid::notifyCell(QAccessible::Event type, int col, int row)
{
    if (!QAccessible::isActive() || !isCell(col, row))
        return;
    QAccessibleEvent event(this, type);
    // Must match StringGridAccessible::indexOf(), or clients look up the wrong cell: with 8
    // columns, column 3 of row 1 is child 11.
    event.setChild(row * ColCount() + col);
    QAccessible::updateAccessibility(&event);
}

void StringGrid::notifyCurrentMoved()
{
    if (hasFocus())
        notifyCell(QAccessible::Focus, m_col, m_row);
}

// A selected column means all its cells, so each row is told in turn, both as a state change and
// as a selection event. A `from` or `to` of -1 passes through, since the isCell() checks drop it.
void StringGrid::notifySelectionMoved(int from, int to)
{
    for (int row = 0; row < RowCount(); ++row) {
        notifySelected(from, row);
        notifyCell(QAccessible::SelectionRemove, from, row);
        notifySelected(to, row);
        notifyCell(QAccessible::SelectionAdd, to, row);
    }
}

void StringGrid::notifySelected(int col, int row)
{
    if (!QAccessible::isActive() || !isCell(col, row))
        return;
    // The event carries which states changed, not their new values, so the same one serves a cell
    // that gains the selection and one that loses it.
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent event(this, selected);
    event.setChild(row * ColCount() + col);
    QAccessible::updateAccessibility(&event);
}

void StringGrid::notifyCellsReset()
{
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&event); // the table drops its cells
        return;
    }
    // Cells made while no client listened must go all the same.
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(this)) {
        if (QAccessibleTableInterface *table = iface->tableInterface())
            table->modelChange(&event);
    }
}
