#include "Beside.h"

#include <algorithm>

namespace {

constexpr int Gap = 8;

} // namespace

QPoint besidePosition(const QRect &main, const QSize &size, const QRect &available)
{
    const int right = main.right() + 1 + Gap;
    const int left = main.left() - Gap - size.width();
    int x = 0;
    if (right + size.width() - 1 <= available.right())
        x = right;
    else if (left >= available.left())
        x = left;
    else if (available.right() - main.right() >= main.left() - available.left())
        x = available.right() + 1 - size.width();
    else
        x = available.left();
    x = std::max(x, available.left());
    const int y
        = std::max(std::min(main.top(), available.bottom() + 1 - size.height()), available.top());
    return {x, y};
}
