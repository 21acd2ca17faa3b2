#include "Beside.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int Gap = 8;
// Marks the windows that placeBeside() placed, which keep clear of each other.
constexpr char PlacedBeside[] = "quilloryPlacedBeside";
// A placed window's frame, as measured once the window manager had framed it.
constexpr char OwnFrame[] = "quilloryOwnFrame";

struct Zone
{
    QRect area;
    bool fromRight = false; // against the zone's right edge rather than its left
    int top = 0; // where the window's top goes, if it can
};

// The stretches of the rows [top, bottom] that no frame of `avoid` over the
// columns [left, right] blocks, a gap included.
std::vector<std::pair<int, int>> freeRows(
    int top, int bottom, int left, int right, const QList<QRect> &avoid)
{
    std::vector<std::pair<int, int>> blocked;
    for (const QRect &r : avoid) {
        if (r.left() <= right + Gap && r.right() >= left - Gap)
            blocked.emplace_back(r.top() - Gap, r.bottom() + Gap);
    }
    std::sort(blocked.begin(), blocked.end());
    std::vector<std::pair<int, int>> open;
    int from = top;
    for (const auto &[first, last] : blocked) {
        if (first > from)
            open.emplace_back(from, std::min(first - 1, bottom));
        from = std::max(from, last + 1);
        if (from > bottom)
            return open;
    }
    open.emplace_back(from, bottom);
    return open;
}

// The largest frame up to `wanted` and at least `smallest` in `zone`, clear
// of `avoid`: against the zone's edge, or else against one of `avoid`; of
// those as large, the nearest the edge, then the nearest the zone's top.
std::optional<QRect> fit(
    const Zone &zone, const QSize &wanted, const QSize &smallest, const QList<QRect> &avoid)
{
    const QRect &area = zone.area;
    std::vector<int> edges {zone.fromRight ? area.right() : area.left()};
    for (const QRect &r : avoid)
        edges.push_back(zone.fromRight ? r.left() - 1 - Gap : r.right() + 1 + Gap);
    std::optional<QRect> best;
    int bestShift = 0;
    for (const int edge : edges) {
        if (edge < area.left() || edge > area.right())
            continue;
        const int room = zone.fromRight ? edge - area.left() + 1 : area.right() - edge + 1;
        const int width = std::min(wanted.width(), room);
        if (width < smallest.width() || width <= 0)
            continue;
        const int x = zone.fromRight ? edge + 1 - width : edge;
        const int shift = std::abs(edge - (zone.fromRight ? area.right() : area.left()));
        for (const auto &[top, bottom] :
            freeRows(area.top(), area.bottom(), x, x + width - 1, avoid)) {
            const int height = std::min(wanted.height(), bottom - top + 1);
            if (height < smallest.height() || height <= 0)
                continue;
            const QRect frame(x, std::clamp(zone.top, top, bottom + 1 - height), width, height);
            const auto rank = [&zone](const QRect &f, int s) {
                return std::tuple(-f.width() * f.height(), s, std::abs(f.top() - zone.top));
            };
            if (!best || rank(frame, shift) < rank(*best, bestShift)) {
                best = frame;
                bestShift = shift;
            }
        }
    }
    return best;
}

int overlap(const QRect &frame, const QList<QRect> &avoid)
{
    int area = 0;
    for (const QRect &r : avoid) {
        const QRect common = frame & r;
        area += common.width() * common.height();
    }
    return area;
}

} // namespace

QRect besideFrame(
    const BesideArea &area, const QSize &wanted, const QSize &smallest, const QList<QRect> &avoid)
{
    const QRect &main = area.main;
    const QRect &screen = area.available;
    const Zone right {QRect(QPoint(main.right() + 1 + Gap, screen.top()), screen.bottomRight()),
        false, main.top()};
    const Zone left {
        QRect(screen.topLeft(), QPoint(main.left() - 1 - Gap, screen.bottom())), true, main.top()};
    // Over the board, and past it the screen on the main window's right.
    const QRect overBoard(area.board.topLeft(),
        QPoint(std::max(area.board.right(), screen.right()), area.board.bottom()));
    // Against the right, to leave as much of the board in sight as it can.
    const Zone board {overBoard & screen, true, area.board.top()};

    const QSize whole = wanted.boundedTo(screen.size());
    for (const Zone *zone : {&right, &left}) {
        if (const auto frame = fit(*zone, wanted, whole, avoid))
            return *frame;
    }
    // Smaller: on the right, unless the left holds a clearly larger window
    // (as where another window takes most of the right).
    const auto onRight = fit(right, wanted, smallest, avoid);
    const auto onLeft = fit(left, wanted, smallest, avoid);
    const auto extent = [](const QRect &f) { return qint64(f.width()) * f.height(); };
    if (onRight && (!onLeft || 4 * extent(*onLeft) <= 5 * extent(*onRight)))
        return *onRight;
    if (onLeft)
        return *onLeft;
    if (const auto frame = fit(board, wanted, smallest, avoid))
        return *frame;
    // No room anywhere: the readable size over the board, where it least covers
    // the others. On a screen smaller than the game, part of it is off the
    // screen, as the board is.
    const QRect reach
        = overBoard.width() >= smallest.width() ? overBoard : QRect(overBoard.topLeft(), smallest);
    const int x1 = reach.left();
    const int x2 = std::max(x1, std::min(reach.right(), screen.right()) + 1 - smallest.width());
    const int y1 = reach.top();
    const int y2 = std::max(y1, reach.bottom() + 1 - smallest.height());
    QRect best;
    for (const QPoint corner : {QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y1), QPoint(x1, y2)}) {
        const QRect frame(corner, smallest);
        if (best.isNull() || overlap(frame, avoid) < overlap(best, avoid))
            best = frame;
    }
    return best;
}

namespace {

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void place(QWidget *window, const QWidget *main, const QRect &board, const QMargins &frame)
{
    QList<QRect> avoid;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && other->property(PlacedBeside).toBool())
            avoid.append(other->frameGeometry());
    }
    const QRect mainFrame = main->frameGeometry();
    const QScreen *screen = main->screen();
    const BesideArea area {mainFrame, QRect(main->mapToGlobal(board.topLeft()), board.size()),
        screen ? screen->availableGeometry() : mainFrame};
    const QSize smallest = window->minimumSize().grownBy(frame);
    const QSize wanted = window->sizeHint().expandedTo(window->minimumSize()).grownBy(frame);
    const QRect placed = besideFrame(area, wanted, smallest, avoid);
    window->resize(placed.size().shrunkBy(frame));
    // A window's position is its frame's.
    window->move(placed.topLeft());
    window->setProperty(PlacedBeside, true);
}

// A window first shown takes the main window's frame for its own; once the
// window manager has framed it, this places it again if its frame differs
// (a resizable window may have a handle the main window has not).
class Refit : public QObject
{
public:
    Refit(QWidget *window, const QWidget *main, const QRect &board, const QMargins &assumed)
        : QObject(window), m_window(window), m_main(main), m_board(board), m_assumed(assumed)
    {
        setObjectName(QLatin1String(RefitName));
        window->installEventFilter(this);
    }

    static constexpr char RefitName[] = "quilloryRefit";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Hide) {
            done();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            const QMargins real = frameMargins(m_window);
            if (!real.isNull()) {
                done();
                m_window->setProperty(OwnFrame, QVariant::fromValue(real));
                if (real != m_assumed && m_main)
                    place(m_window, m_main, m_board, real);
            }
        }
        return false;
    }

private:
    void done()
    {
        m_window->removeEventFilter(this);
        deleteLater();
    }

    QWidget *m_window;
    QPointer<const QWidget> m_main;
    QRect m_board;
    QMargins m_assumed;
};

} // namespace

void placeBeside(QWidget *window, const QWidget *main, const QRect &board)
{
    delete window->findChild<Refit *>(QLatin1String(Refit::RefitName), Qt::FindDirectChildrenOnly);
    // The window's own frame once it has been measured; until then the main window's.
    const QVariant own = window->property(OwnFrame);
    const QMargins frame = own.isValid() ? own.value<QMargins>() : frameMargins(main);
    place(window, main, board, frame);
    if (!own.isValid())
        new Refit(window, main, board, frame);
}
