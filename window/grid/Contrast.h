#pragma once

#include <QColor>

// Dimmed is less prominent, not gone: ink drawn dimmed keeps a contrast of
// DimContrast with what it is drawn on, in any palette, light, dark or high
// contrast, as ratios of relative luminance go (those of WCAG 2, where text
// that is not body text asks for 3:1).
inline constexpr double DimContrast = 3.5;

// The relative luminance of a colour, 0 for black to 1 for white.
double relativeLuminance(const QColor &colour);
// The contrast ratio of two colours, from 1 (alike) to 21 (black and white).
double contrastRatio(const QColor &a, const QColor &b);
// `ink` dimmed on `background`: of the colours between the background and the
// ink, the one nearest the background whose contrast with it is at least
// `ratio`; the ink itself if it has no more than that.
QColor dimmedInk(const QColor &ink, const QColor &background, double ratio = DimContrast);
// The colour `share` (0 to 1) of the way from `from` to `to`.
QColor blended(const QColor &from, const QColor &to, double share);
