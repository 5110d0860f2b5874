#pragma once

#include <QRect>

// The window is designed in twips (1440 to the inch); on screen 15 twips make one pixel.
namespace vesk {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr int kTwipsPerPixel = 15;

// Pixels for a design length, rounded half to even.
int twipsToPixels(int twips);

inline constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// A design rectangle (left, top, width, height in twips) in pixels.
QRect twipsRect(int left, int top, int width, int height);

} // namespace vesk
