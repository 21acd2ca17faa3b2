#include "KnownResultsWindow.h"

#include "Beside.h"
#include "Contrast.h"
#include "Opponent.h"
#include "Puzzle.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPen>

#include <algorithm>

namespace {

constexpr int Players = ResultsDiagram::Players;
// Of a grid cell, in its shorter side.
constexpr qreal NodeRadius = 0.32;
// The strip for a caption, in rows.
constexpr qreal CaptionRows = 0.6;
// Of a column's width.
constexpr qreal MaxRowHeight = 1.5;
// Of a node's radius.
constexpr qreal LetterSize = 1.1;
// Of the caption's strip.
constexpr qreal CaptionSize = 0.45;
// The smallest window whose letters are ReadableLetterPixels high, for the
// widest diagram (eight columns) and the tallest (eight rows and a caption).
constexpr QSize ReadableSize(272, 292);

} // namespace

namespace {

// A compositor gives every new window the keyboard, and puts it where it
// likes; a popup of the main window takes no keys and lies where it is put.
bool asPopup()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

} // namespace

KnownResultsWindow::KnownResultsWindow(QWidget *mainWindow)
    : QFrame(mainWindow, asPopup() ? Qt::ToolTip : Qt::Window)
{
    // Before the first accessible event, which fixes the window's interface.
    setObjectName(QStringLiteral("KnownResults"));
    setWindowTitle(tr("Known results"));
    setAccessibleName(windowTitle());
    // A popup lies over the main window: a frame sets it apart.
    setFrameShape(asPopup() ? QFrame::Box : QFrame::NoFrame);
    setAutoFillBackground(true);
    setMinimumSize(ReadableSize);
    // The keys stay with the game when the picture opens.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(sizeHint());
}

QSize KnownResultsWindow::sizeHint() const
{
    return {360, 448};
}

void KnownResultsWindow::showPuzzle(const Puzzle &puzzle)
{
    const Results results = puzzle.shownResults();
    // The player rows' own dimming, so that the picture dims what they dim.
    std::array<bool, Players> dimmedInRows {};
    for (int p = 0; p < Players; ++p)
        dimmedInRows[p]
            = puzzle.opponent(1, p) != Opponent::Open || puzzle.opponent(2, p) != Opponent::Open;
    if (results == m_results && puzzle.pick1() == m_pick1 && puzzle.pick2() == m_pick2
        && dimmedInRows == m_dimmedInRows)
        return;
    m_results = results;
    m_diagram = ResultsDiagram(results);
    m_pick1 = puzzle.pick1();
    m_pick2 = puzzle.pick2();
    m_dimmedInRows = dimmedInRows;
    update();
    announce();
}

void KnownResultsWindow::toggle(const QRect &board)
{
    if (isVisible()) {
        close();
        return;
    }
    QWidget *main = parentWidget();
    if (main && asPopup()) {
        // On Wayland, a popup of the main window: the program cannot tell
        // where the main window is, so beside it the picture could lie off the
        // screen. Over the board, within the main window, it stays in view,
        // a little apart from the buttons beside the board.
        const QRect over = board.adjusted(4, 8, -4, -8);
        setGeometry(QRect(main->mapToGlobal(over.topLeft()), over.size()));
    } else if (main) {
        placeBeside(this, main, board);
    }
    show();
}

void KnownResultsWindow::showEvent(QShowEvent *event)
{
    // A reader keeps what it last learnt of an object; of a window it first
    // met hidden, that it is not visible, as Qt tells it "showing" on show but
    // never "visible". A new interface for each opening is new to the reader,
    // which asks it afresh (Qt tells of the opening just after this event).
    if (QAccessible::isActive()) {
        if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(this))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
    QFrame::showEvent(event);
}

void KnownResultsWindow::closeEvent(QCloseEvent *event)
{
    QFrame::closeEvent(event);
    // The keys go back to the game, even where no window manager hands them back.
    if (isActiveWindow() && parentWidget() && parentWidget()->isVisible())
        parentWidget()->activateWindow();
}

bool KnownResultsWindow::dimmed(int player) const
{
    if (picked(player))
        return false;
    return m_diagram.row(player) == int(m_diagram.levels().size()) || m_dimmedInRows[player];
}

KnownResultsWindow::Grid KnownResultsWindow::grid() const
{
    Grid g;
    const qreal margin = std::min(width(), height()) * 0.04;
    g.area = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const bool captioned = m_diagram.complete() || !m_diagram.apart().empty();
    const qreal rows = m_diagram.rows() + (captioned ? CaptionRows : 0);
    g.colWidth = g.area.width() / std::max(m_diagram.width(), 1);
    // Rows no taller than the nodes need, centred in the window.
    g.rowHeight = std::min(g.area.height() / std::max<qreal>(rows, 1), MaxRowHeight * g.colWidth);
    const qreal spare = g.area.height() - rows * g.rowHeight;
    g.area.adjust(0, spare / 2, 0, -spare / 2);
    g.apartGap = m_diagram.apart().empty() ? 0 : CaptionRows * g.rowHeight;
    g.radius = NodeRadius * std::min(g.colWidth, g.rowHeight);
    return g;
}

QRectF KnownResultsWindow::nodeRect(int player) const
{
    const Grid g = grid();
    const int row = m_diagram.row(player);
    const qreal gap = row == int(m_diagram.levels().size()) ? g.apartGap : 0;
    const QPointF centre(g.area.left() + (m_diagram.column(player) + 0.5) * g.colWidth,
        g.area.top() + gap + (row + 0.5) * g.rowHeight);
    return QRectF(centre - QPointF(g.radius, g.radius), QSizeF(2 * g.radius, 2 * g.radius));
}

QString KnownResultsWindow::caption() const
{
    if (m_diagram.complete())
        return tr("Ranking complete");
    return m_diagram.apart().empty() ? QString() : tr("No result yet");
}

QRectF KnownResultsWindow::captionRect() const
{
    const Grid g = grid();
    const qreal top = m_diagram.complete() ? g.area.top() + m_diagram.rows() * g.rowHeight
                                           : g.area.top() + m_diagram.levels().size() * g.rowHeight;
    return QRectF(g.area.left(), top, g.area.width(), CaptionRows * g.rowHeight);
}

void KnownResultsWindow::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Grid g = grid();

    painter.setPen(QPen(palette().color(QPalette::WindowText), std::max(1.0, g.radius * 0.08)));
    painter.setBrush(Qt::NoBrush);
    for (const ResultsDiagram::Line &line : m_diagram.lines()) {
        const QPointF from = nodeCentre(line.stronger);
        const QPointF to = nodeCentre(line.weaker);
        QPainterPath path(from);
        path.quadTo((from + to) / 2 + QPointF(line.bend * g.colWidth, 0), to);
        painter.drawPath(path);
    }
    for (int p = 0; p < Players; ++p)
        drawNode(painter, p, g.radius);

    if (const QString text = caption(); !text.isEmpty()) {
        painter.setFont(captionFont());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(captionRect(), Qt::AlignCenter, text);
    }
}

QFont KnownResultsWindow::letterFont() const
{
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(std::max(1, qRound(grid().radius * LetterSize)));
    return font;
}

QFont KnownResultsWindow::captionFont() const
{
    const QRectF box = captionRect();
    QFont font = this->font();
    int pixels = std::min(letterFont().pixelSize(), qRound(box.height() * CaptionSize));
    for (;; --pixels) {
        font.setPixelSize(std::max(1, pixels));
        if (pixels <= 1 || QFontMetricsF(font).horizontalAdvance(caption()) <= box.width())
            return font;
    }
}

void KnownResultsWindow::drawNode(QPainter &painter, int player, qreal radius) const
{
    const QPalette &pal = palette();
    const bool apart = m_diagram.row(player) == int(m_diagram.levels().size());
    const QColor background = pal.color(QPalette::Window);
    QColor fill = pal.color(QPalette::Base);
    QColor ink = pal.color(QPalette::Text);
    QColor outline = ink;
    QPen pen(outline, std::max(1.0, radius * 0.1));
    if (picked(player)) {
        fill = outline = pal.color(QPalette::Highlight);
        ink = pal.color(QPalette::HighlightedText);
    } else if (apart) {
        // No result yet: an outline of dashes, dimmed, on the base colour.
        ink = dimmedInk(ink, fill);
        outline = dimmedInk(pal.color(QPalette::WindowText), background);
        pen.setWidthF(std::max(1.5, radius * 0.12));
        pen.setDashPattern({3, 3});
    } else if (dimmed(player)) {
        // Its result against the pick is known: a solid disc, shaded, dimmed.
        fill = blended(fill, ink, 0.18);
        ink = dimmedInk(ink, fill);
        outline = dimmedInk(pal.color(QPalette::WindowText), background);
    }
    pen.setColor(outline);
    painter.setPen(pen);
    painter.setBrush(fill);
    const QRectF circle = nodeRect(player);
    painter.drawEllipse(circle);

    painter.setFont(letterFont());
    painter.setPen(ink);
    painter.drawText(circle, Qt::AlignCenter, QString(QChar(u'A' + player)));
}

void KnownResultsWindow::announce() const
{
    // Hidden, it has nothing to tell: a reader meets it afresh when it opens.
    if (!QAccessible::isActive() || !isVisible())
        return;
    auto *self = const_cast<KnownResultsWindow *>(this);
    for (int p = 0; p < Players; ++p) {
        for (QAccessible::Event type :
            {QAccessible::DescriptionChanged, QAccessible::LocationChanged}) {
            QAccessibleEvent event(self, type);
            event.setChild(p);
            QAccessible::updateAccessibility(&event);
        }
    }
    QAccessibleEvent frame(self, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&frame);
}
