// Layout units: the windows are laid out in twips, 15 of them to a pixel.
#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

namespace forms
{

constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, to the nearest (a tie to the even one).
inline int Px(double twips)
{
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

inline QRect PxRect(double left, double top, double width, double height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// Pixels (possibly fractional, as a pointer reports them) to twips.
inline float Twips(double pixels)
{
    return static_cast<float>(pixels * kTwipsPerPixel);
}

// A pen one pixel wide, without antialiasing, covers the pixel right of and
// below its coordinates on a plain screen, but straddles them at a device
// pixel ratio above 1. Moving it by this much (in pixels) makes it cover the
// device pixels of that same pixel at any ratio.
inline double PenShift(double devicePixelRatio)
{
    return 0.5 - 0.5 / devicePixelRatio;
}

} // namespace forms
