// The PDF writer as a module that vesk-calc loads for "price --pdf" alone, so that its other
// commands start without Qt Gui and its libraries. Both entry points have C names for QLibrary.
#include "DocumentFontsOnly.h"
#include "PdfFonts.h"
#include "PdfHtml.h"
#include "PdfWriterRenderer.h"

#include <QGuiApplication>

namespace {

// vesk-calc draws one document in a process that has read no fonts before it: one that the
// program's own fonts cover is drawn without the system's font configuration.
class OneDocumentRenderer final : public vesk::PdfRenderer {
public:
    std::optional<QByteArray> render(const vesk::PdfDocument& document) override {
        if (!m_fontsChosen) {
            m_fontsChosen = true;
            const bool ownFontsFound =
                vesk::documentFontPaths(QCoreApplication::applicationDirPath()).size() ==
                vesk::kDocumentFontFiles.size();
            if (ownFontsFound && vesk::documentFontsCover(vesk::pdfHtml(document, 0, 0)) &&
                vesk::documentFontsCover(document.pageNumberPattern)) {
                vesk::useDocumentFontsOnly();
            }
        }
        return m_drawing.render(document);
    }

private:
    vesk::PdfWriterRenderer m_drawing;
    bool m_fontsChosen = false;
};

} // namespace

extern "C" {

// The application the module's drawing needs, on the offscreen platform: no display.
Q_DECL_EXPORT QCoreApplication* veskPdfApplication(int* argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(*argc, argv);
}

// A renderer for the caller to own; valid while the application lives.
Q_DECL_EXPORT vesk::PdfRenderer* veskPdfRenderer() {
    return new OneDocumentRenderer;
}
}
