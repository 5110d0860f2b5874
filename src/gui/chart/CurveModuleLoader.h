#pragma once

#include "gui/chart/CurveWindow.h"

#include <QStringList>

// The curves' window from the vesk-chart module, looked for in `folders` at the first opening.
// Without the module no window is made; the failure says which library is missing and where
// it was looked for.
namespace vesk {

inline constexpr auto kChartModule = "vesk-chart";

CurveWindowMaker moduleCurveWindows(QStringList folders);

} // namespace vesk
