/*
 * Divides design lengths by 15 to get pixels.
 */
#include "Twips.h"

#include "engine/Rounding.h"

namespace vesk {

int twipsToPixels(int twips) {
    return static_cast<int>(roundHalfEven(static_cast<double>(twips) / kTwipsPerPixel));
}

// Each value rounds separately: left 8 and width 8 give 1 and 1.
QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace vesk
