// The PDF writer as a module that vesk-calc loads for "price --pdf" alone, so that its other
// commands start without Qt Gui and its libraries. Both entry points have C names for QLibrary.
#include "PdfWriterRenderer.h"

#include <QGuiApplication>

extern "C" {

// The application the module's drawing needs, on the offscreen platform: no display.
Q_DECL_EXPORT QCoreApplication* veskPdfApplication(int* argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(*argc, argv);
}

// A renderer for the caller to own; valid while the application lives.
Q_DECL_EXPORT vesk::PdfRenderer* veskPdfRenderer() {
    return new vesk::PdfWriterRenderer;
}
}
