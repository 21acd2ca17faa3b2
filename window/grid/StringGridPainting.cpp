#include "StringGrid.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>

// The grid's painting: its lines, its cells through DrawCell, and the focus cue.

namespace {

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

void StringGrid::fillCell(QPainter *painter, int col, int row, const QColor &colour) const
{
    if (!isCell(col, row))
        return;
    const DeviceGrid device(painter->deviceTransform());
    painter->fillRect(device.toLogical(cellPixels(*this, device, col, row)), colour);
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
    // whatever the cell's handler painted. Its thickness and its dots' side
    // grow with the device pixel ratio, in whole device pixels: 1 at a ratio
    // of 1 (or 1.25), 3 at 3, so that it shows as plainly at any scale.
    const QRect cell = CellRect(m_col, m_row).intersected(contentsRect());
    if (cell.isEmpty())
        return;
    const int x0 = device.x(cell.left());
    const int x1 = device.x(cell.left() + cell.width()) - 1;
    const int y0 = device.y(cell.top());
    const int y1 = device.y(cell.top() + cell.height()) - 1;
    const int side = std::clamp(int(devicePixelRatioF() + 1e-6), 1, (x1 - x0 + 1) / 4 + 1);
    const QColor colour = palette().color(QPalette::Text);
    // Every other dot round the ring, a checkerboard of dots anchored at the
    // top-left corner.
    const auto dot = [&](int x, int y) {
        if (((x - x0) / side + (y - y0) / side) % 2 == 0)
            painter.fillRect(device.toLogical(QRect(x, y, 1, 1)), colour);
    };
    for (int k = 0; k < side; ++k) {
        for (int x = x0; x <= x1; ++x) {
            dot(x, y0 + k);
            dot(x, y1 - k);
        }
        for (int y = y0 + side; y <= y1 - side; ++y) {
            dot(x0 + k, y);
            dot(x1 - k, y);
        }
    }
}

bool StringGrid::showsFocusCue() const
{
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}
