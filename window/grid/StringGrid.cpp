#include "StringGrid.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>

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
        if (used > extent + lineWidth)
            break;
        ++count;
    }
    return count;
}

// The extent of all cells with the lines between them.
int totalExtent(const QVector<int> &sizes, int lineWidth)
{
    int total = 0;
    for (int size : sizes)
        total += size + lineWidth;
    return sizes.isEmpty() ? 0 : total - lineWidth;
}

// Whole device pixels of a painter's target, for lines that stay crisp at any
// device pixel ratio: x() and y() round a logical coordinate to its device
// pixel; toLogical() gives the logical rectangle that paints exactly the
// device pixels of a rectangle.
class DeviceGrid
{
public:
    explicit DeviceGrid(const QTransform &toDevice)
        : m_toDevice(toDevice), m_toLogical(toDevice.inverted())
    { }
    int x(int logicalX) const { return qRound(m_toDevice.map(QPointF(logicalX, 0)).x()); }
    int y(int logicalY) const { return qRound(m_toDevice.map(QPointF(0, logicalY)).y()); }
    QRectF toLogical(const QRect &deviceRect) const
    {
        return m_toLogical.mapRect(QRectF(deviceRect));
    }

private:
    QTransform m_toDevice;
    QTransform m_toLogical;
};

// The device pixels of a cell: from the one after the line before it (or the
// client's edge) up to the line after it. At a fractional ratio these may
// reach a pixel beyond the cell's logical rectangle, or stop one short of it.
QRect cellPixels(const StringGrid &grid, const DeviceGrid &device, int col, int row)
{
    const QRect cell = grid.CellRect(col, row);
    const QRect client = grid.contentsRect();
    const int line = grid.GridLineWidth();
    const int left = col == 0 ? device.x(client.left()) : device.x(cell.left() - line) + 1;
    const int top = row == 0 ? device.y(client.top()) : device.y(cell.top() - line) + 1;
    const int right
        = std::min(device.x(cell.left() + cell.width()), device.x(client.left() + client.width()));
    const int bottom
        = std::min(device.y(cell.top() + cell.height()), device.y(client.top() + client.height()));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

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

void StringGrid::setRow(int row)
{
    moveCurrent(m_col, row);
}

void StringGrid::clickCell(int col, int row)
{
    if (!isCell(col, row))
        return;
    moveCurrent(col, row);
    emit Click();
}

void StringGrid::setSelectedCol(int col)
{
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

bool StringGrid::moveToCellAt(const QPoint &pos)
{
    const int col = colAt(pos);
    const int row = rowAt(pos);
    if (col < 0 || row < 0)
        return false;
    moveCurrent(col, row);
    return true;
}

bool StringGrid::showsFocusCue() const
{
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void StringGrid::setColCount(int count)
{
    count = qMax(0, count);
    m_colWidths.resize(count, DefaultColWidth);
    m_cells.resize(count, QVector<QString>(RowCount()));
    m_descriptions.resize(count, QVector<QString>(RowCount()));
    m_col = qBound(0, m_col, qMax(0, count - 1));
    if (m_selectedCol >= count)
        m_selectedCol = -1;
    updateGeometry();
    update();
    notifyCellsReset();
}

void StringGrid::setRowCount(int count)
{
    count = qMax(0, count);
    m_rowHeights.resize(count, DefaultRowHeight);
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

void StringGrid::fillCell(QPainter *painter, int col, int row, const QColor &colour) const
{
    if (!isCell(col, row))
        return;
    const DeviceGrid device(painter->deviceTransform());
    painter->fillRect(device.toLogical(cellPixels(*this, device, col, row)), colour);
}

int StringGrid::colAt(const QPoint &pos) const
{
    const QRect client = contentsRect();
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

QSize StringGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return QSize(totalExtent(m_colWidths, GridLineWidth()) + frame,
        totalExtent(m_rowHeights, GridLineWidth()) + frame);
}

void StringGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect client = contentsRect();
    // The grid paints every pixel it covers (it is opaque to Qt). Above a
    // ratio of 1 the frame's lines are thinner than the frame, and what lies
    // between them shows the window's background, as around any frame.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.save();
    painter.setClipRect(client);
    painter.fillRect(client, palette().color(QPalette::Base));

    // Each line lies to the right of (below) its cell and runs along the cells
    // only. It is one device pixel at the rounded device position of its
    // logical pixel: crisp at any scale, and never on a cell's pixels.
    const DeviceGrid device(painter.deviceTransform());
    const int line = GridLineWidth();
    const int cellsWidth = totalExtent(m_colWidths, line) + line;
    const int cellsHeight = totalExtent(m_rowHeights, line) + line;
    const int top = device.y(client.top());
    const int bottom = device.y(client.top() + cellsHeight);
    const int left = device.x(client.left());
    const int right = device.x(client.left() + cellsWidth);
    int x = client.left();
    for (int width : m_colWidths) {
        x += width;
        painter.fillRect(device.toLogical(QRect(device.x(x), top, 1, bottom - top)), m_lineColor);
        x += line;
    }
    int y = client.top();
    for (int height : m_rowHeights) {
        y += height;
        painter.fillRect(device.toLogical(QRect(left, device.y(y), right - left, 1)), m_lineColor);
        y += line;
    }
    painter.restore();

    for (int col = 0; col < ColCount(); ++col) {
        for (int row = 0; row < RowCount(); ++row) {
            const QRect rect = CellRect(col, row);
            const QRect visible = rect.intersected(client);
            if (visible.isEmpty() || !event->region().intersects(visible))
                continue;
            painter.save();
            painter.setClipRect(device.toLogical(cellPixels(*this, device, col, row)));
            painter.setFont(font());
            painter.setPen(palette().color(QPalette::Text));
            painter.setBrush(palette().color(QPalette::Base));
            emit DrawCell(&painter, col, row, rect);
            painter.restore();
        }
    }

    if (showsFocusCue())
        drawFocusCue(painter);
    drawFrame(&painter);
}

void StringGrid::drawFocusCue(QPainter &painter)
{
    const DeviceGrid device(painter.deviceTransform());
    // A dotted ring on the outermost device pixels of the current cell, over
    // whatever the cell's handler painted.
    const QRect cell = CellRect(m_col, m_row).intersected(contentsRect());
    if (cell.isEmpty())
        return;
    const int x0 = device.x(cell.left());
    const int x1 = device.x(cell.left() + cell.width()) - 1;
    const int y0 = device.y(cell.top());
    const int y1 = device.y(cell.top() + cell.height()) - 1;
    const QColor colour = palette().color(QPalette::Text);
    // Every other pixel round the ring, a checkerboard anchored at the top-left
    // corner: the dots alternate round the corners too, and the ring closes.
    const auto dot = [&](int x, int y) {
        if ((x - x0 + y - y0) % 2 == 0)
            painter.fillRect(device.toLogical(QRect(x, y, 1, 1)), colour);
    };
    for (int x = x0; x <= x1; ++x) {
        dot(x, y0);
        dot(x, y1);
    }
    for (int y = y0 + 1; y < y1; ++y) {
        dot(x0, y);
        dot(x1, y);
    }
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_clicked = QPoint(-1, -1);
    m_selecting = moveToCellAt(event->position().toPoint());
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: on the cell the first one clicked
    // it is no new click; on another cell (the two presses lay either side of
    // a line) it starts one.
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_clicked.x() >= 0
        && m_clicked == QPoint(colAt(pos), rowAt(pos))) {
        m_clicked = QPoint(-1, -1);
        m_selecting = false;
        return;
    }
    mousePressEvent(event);
}

void StringGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selecting || !(event->buttons() & Qt::LeftButton)) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    moveToCellAt(event->position().toPoint());
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_selecting) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    moveToCellAt(event->position().toPoint());
    m_selecting = false;
    m_clicked = QPoint(m_col, m_row);
    emit Click();
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Space or Enter clicks the current cell, once per press.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && modifiers == Qt::NoModifier) {
        showFocusCues();
        if (!event->isAutoRepeat())
            emit Click();
        return;
    }
    int col = m_col;
    int row = m_row;
    switch (key) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Home:
        col = 0;
        break;
    case Qt::Key_End:
        col = ColCount() - 1;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    showFocusCues();
    // With Ctrl the current cell moves on its own, as in a desktop list, so
    // the keyboard can pass over players without picking them.
    if (moveCurrent(col, row) && !(modifiers & Qt::ControlModifier))
        emit Click();
}

void StringGrid::showFocusCues()
{
    // Using the keys shows the focus cues, as moving by Tab does.
    if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        update(CellRect(m_col, m_row));
    }
}

void StringGrid::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    // A reader lands on the current cell: announced after Qt announces the grid.
    QMetaObject::invokeMethod(
        this, [this] { notifyCurrentMoved(); }, Qt::QueuedConnection);
}

void StringGrid::notifyCell(QAccessible::Event type, int col, int row)
{
    if (!QAccessible::isActive() || !isCell(col, row))
        return;
    QAccessibleEvent event(this, type);
    event.setChild(row * ColCount() + col);
    QAccessible::updateAccessibility(&event);
}

void StringGrid::notifyCurrentMoved()
{
    if (hasFocus())
        notifyCell(QAccessible::Focus, m_col, m_row);
}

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
