/*
 * Turns a calculation's text colour into a drawable one, with the caller's fallback for Default or
 * an unlisted value.
 */
#include "WindowColours.h"

namespace vesk::colours {

QColor textColour(TextColour colour, const QColor& fallback) {
    switch (colour) {
    case TextColour::Green:
        return kGreen;
    case TextColour::DarkRed:
        return kDarkRed;
    case TextColour::Blue:
        return kBlue;
    case TextColour::Default:
        break;
    }
    return fallback;
}

} // namespace vesk::colours
