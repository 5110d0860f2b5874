#pragma once

#include "gui/chart/CurveChartWindow.h"
#include "gui/window/ProgramWindow.h"

// The curves' window linked into the test program rather than loaded from its module, so that
// a test reaches the window's own members.
namespace vesk::window_testing {

inline CurveWindow* makeLinkedCurves(const CurveSource& source, QWidget* main, QString&) {
    return new CurveChartWindow(source, main);
}

// The linked window once the program has opened it, else null.
inline CurveChartWindow* linkedCurves(ProgramWindow& program) {
    return dynamic_cast<CurveChartWindow*>(program.curveWindow());
}

} // namespace vesk::window_testing
