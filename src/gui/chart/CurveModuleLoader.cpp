/*
 * Resolves the chart module's entry function when a window is first asked for and calls it to make
 * the window.
 */
#include "CurveModuleLoader.h"

#include "shell/LateModules.h"

namespace vesk {

namespace {

using OpenCurveWindow = CurveWindow* (*)(const CurveSource*, QWidget*);

QString missingModuleText(const QStringList& folders) {
    return QStringLiteral("Krivulja norma sati ne može se prikazati: nedostaje knjižnica "
                          "programa lib%1.so (tražena u %2).\n\nPonovno instalirajte program.")
        .arg(QString::fromLatin1(kChartModule), folders.join(QStringLiteral(", ")));
}

} // namespace

CurveWindowMaker moduleCurveWindows(QStringList folders) {
    // The resolved entry is kept in the closure, so later openings skip the search. After a
    // failure it stays null and the next call searches again.
    return [folders = std::move(folders), open = OpenCurveWindow{nullptr}](
               const CurveSource& source, QWidget* main, QString& failure) mutable -> CurveWindow* {
        if (open == nullptr) {
            // The cast is unchecked: OpenCurveWindow must match the signature of the exported
            // veskOpenCurveWindow.
            open = reinterpret_cast<OpenCurveWindow>(
                resolveModuleEntry(kChartModule, "veskOpenCurveWindow", folders));
        }
        if (open == nullptr) {
            failure = missingModuleText(folders);
            return nullptr;
        }
        return open(&source, main);
    };
}

} // namespace vesk
