// The curves' window as the library the program loads when the window is first opened
// (CurveModuleLoader.cpp resolves this entry by name).
#include "CurveChartWindow.h"

extern "C" Q_DECL_EXPORT vesk::CurveWindow* veskOpenCurveWindow(const vesk::CurveSource* source,
                                                                QWidget* main) {
    return new vesk::CurveChartWindow(*source, main);
}
