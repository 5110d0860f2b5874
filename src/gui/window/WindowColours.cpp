#include "WindowColours.h"

namespace vesk::colours {

QColor textColour(TextColour colour, const QColor& fallback) {
    switch (colour) {
    case TextColour::Green:
        return green;
    case TextColour::DarkRed:
        return darkRed;
    case TextColour::Blue:
        return blue;
    case TextColour::Default:
        break;
    }
    return fallback;
}

} // namespace vesk::colours
