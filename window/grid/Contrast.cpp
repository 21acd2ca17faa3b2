#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blended(const QColor &from, const QColor &to, double share)
{
    const QColor f = from.toRgb();
    const QColor t = to.toRgb();
    const auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return QColor(mix(f.red(), t.red()), mix(f.green(), t.green()), mix(f.blue(), t.blue()));
}

QColor dimmedInk(const QColor &ink, const QColor &background, double ratio)
{
    if (contrastRatio(ink, background) <= ratio)
        return ink;
    // Contrast grows along the way from the background to the ink: halve the
    // interval down to the first step of a channel.
    double low = 0;
    double high = 1;
    while (high - low > 1.0 / 512) {
        const double middle = (low + high) / 2;
        if (contrastRatio(blended(background, ink, middle), background) >= ratio)
            high = middle;
        else
            low = middle;
    }
    QColor dimmed = blended(background, ink, high);
    // Rounding to whole channels may take it a hair below the ratio.
    while (contrastRatio(dimmed, background) < ratio && high < 1) {
        high = std::min(1.0, high + 1.0 / 256);
        dimmed = blended(background, ink, high);
    }
    return dimmed;
}
