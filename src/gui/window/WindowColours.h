#pragma once

#include "engine/CalcState.h"

#include <QColor>

// The colours of the main window. Meaning: green on light yellow the lower norm hours,
// dark red on light yellow the upper, blue on white the chosen amount, light orange the
// norm-hour cells that take a click, cyan the toolbar button under the pointer.
namespace vesk::colours {

inline const QColor kToolbar{224, 224, 224};
inline const QColor kHover{0, 255, 255};
inline const QColor kPriceBox{192, 192, 192};
inline const QColor kPriceLabel{224, 224, 224};
inline const QColor kLogoBack{249, 222, 183};
inline const QColor kLogoText{0, 192, 192};
inline const QColor kLightYellow{255, 255, 192};
inline const QColor kLightOrange{255, 224, 192};
inline const QColor kPanelBlue{192, 192, 255};
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlue{0, 0, 255};
inline const QColor kGreen{0, 192, 0};
inline const QColor kDarkRed{192, 0, 0};
inline const QColor kPurple{128, 0, 128};
inline const QColor kSupervisionBack{224, 224, 224};
inline const QColor kChambersBack{128, 128, 128};
inline const QColor kChambersText{224, 224, 224};
// The text of an element that cannot be used, whatever its colour when it can.
inline const QColor kDisabledText{170, 170, 170};

// The RGB of a calculation's text colour; Default is the given fallback.
QColor textColour(TextColour colour, const QColor& fallback);

} // namespace vesk::colours
