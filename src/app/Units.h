#pragma once

#include <QtMath>

namespace forms {

// Layouts are written in twips, 1/1440 of an inch: 15 twips a pixel at 96 dots per inch.
inline constexpr int TwipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// Font sizes are given in points; as pixel sizes at 96 dpi (12 pt = 16 px) text keeps its
// proportion to the layout whatever the screen's own resolution.
inline int pixelSize(double points)
{
    return qRound(points * 96.0 / 72.0);
}

} // namespace forms
