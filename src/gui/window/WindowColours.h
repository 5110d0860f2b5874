#pragma once

#include "engine/CalcState.h"

#include <QColor>

// The colours of the main window. Meaning: green on light yellow the lower norm hours,
// dark red on light yellow the upper, blue on white the chosen amount, light orange the
// norm-hour cells that take a click, cyan the toolbar button under the pointer.
namespace vesk::colours {

inline const QColor toolbar{224, 224, 224};
inline const QColor hover{0, 255, 255};
inline const QColor priceBox{192, 192, 192};
inline const QColor priceLabel{224, 224, 224};
inline const QColor logoBack{249, 222, 183};
inline const QColor logoText{0, 192, 192};
inline const QColor lightYellow{255, 255, 192};
inline const QColor lightOrange{255, 224, 192};
inline const QColor panelBlue{192, 192, 255};
inline const QColor white{255, 255, 255};
inline const QColor blue{0, 0, 255};
inline const QColor green{0, 192, 0};
inline const QColor darkRed{192, 0, 0};
inline const QColor purple{128, 0, 128};
inline const QColor supervisionBack{224, 224, 224};
inline const QColor chambersBack{128, 128, 128};
inline const QColor chambersText{224, 224, 224};

// The RGB of a calculation's text colour; Default is the given fallback.
QColor textColour(TextColour colour, const QColor& fallback);

} // namespace vesk::colours
