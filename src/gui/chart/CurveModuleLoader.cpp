/*
 * Looks up the module's entry function at the first opening and keeps the pointer inside the
 * returned maker, so later openings call it directly.
 */
#include "CurveModuleLoader.h"

#include "shell/LateModules.h"

namespace vesk {

namespace {

using OpenCurveWindow = CurveWindow* (*)(const CurveSource*, QWidget*);

QString missingModuleText(const QString& why) {
    return QStringLiteral("Krivulja norma sati ne može se prikazati: %1.\n\nPonovno "
                          "instalirajte program.")
        .arg(why);
}

} // namespace

CurveWindowMaker moduleCurveWindows(QStringList folders) {
    return [folders = std::move(folders), open = OpenCurveWindow{nullptr}](
               const CurveSource& source, QWidget* main, QString& failure) mutable -> CurveWindow* {
        QString why;
        // A failed lookup leaves the pointer null, so the next opening searches the folders again
        // instead of remembering the failure.
        if (open == nullptr) {
            open = reinterpret_cast<OpenCurveWindow>(
                resolveModuleEntry(kChartModule, "veskOpenCurveWindow", folders, &why));
        }
        if (open == nullptr) {
            failure = missingModuleText(why);
            return nullptr;
        }
        return open(&source, main);
    };
}

} // namespace vesk
