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

} // namespace forms
