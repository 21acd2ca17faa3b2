#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window whose frame is `size` goes beside the frame `main` within the
// screen's `available` area: to its right where there is room, else to its
// left, else against the screen's edge on the roomier side, covering as little
// of `main` as the screen allows. The tops line up where the height fits.
QPoint besidePosition(const QRect &main, const QSize &size, const QRect &available);
