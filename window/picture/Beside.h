#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the game's own goes so that it never hides the game. All
// in the screen's coordinates, and all frames, the window manager's included.
struct BesideArea
{
    QRect main; // the main window's frame
    QRect board; // the part of the main window that may be covered, as a last resort
    QRect available; // the screen's available area
};

// The frame of a window that wants the size `wanted` and stays readable down to
// `smallest`: beside the main window where there is room for `wanted` (on its
// right, else on its left), else as large as the room beside it allows, down
// to `smallest` (on the right, unless the left holds a quarter more), else
// over the board (and the screen past it) and nowhere else
// of the main window. The tops line up with the main window's where the height
// fits. It keeps clear of `avoid` (the frames of the program's other such
// windows) wherever one of those places has room for that. Where none has (a
// screen too small for the game), it goes over the board at `smallest`,
// covering as little of `avoid` as it can, and never the rest of the game.
QRect besideFrame(const BesideArea &area, const QSize &wanted, const QSize &smallest,
    const QList<QRect> &avoid = {});

// Places the top-level `window` by besideFrame() beside `main`, over `board`
// (in the main window's coordinates) only as a last resort, at its size hint,
// readable down to its minimum size, clear of the other windows placed so that
// are shown. The window manager's frame is taken to be the main window's.
void placeBeside(QWidget *window, const QWidget *main, const QRect &board);
