#include "CliMain.h"
#include "pdf/PdfWriterRenderer.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Only a PDF needs Qt Gui (its fonts and drawing), on the offscreen platform: no display.
bool drawsPdf(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pdf") == 0 || std::strncmp(argv[i], "--pdf=", 6) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool pdf = drawsPdf(argc, argv);
    std::unique_ptr<QCoreApplication> app;
    if (pdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        return 1;
    }
    vesk::PdfWriterRenderer renderer;
    const vesk::cli::CommandOutput output =
        vesk::cli::runCli(QCoreApplication::arguments().mid(1), input, pdf ? &renderer : nullptr);
    std::fwrite(output.out.constData(), 1, static_cast<size_t>(output.out.size()), stdout);
    std::fwrite(output.err.constData(), 1, static_cast<size_t>(output.err.size()), stderr);
    return std::fflush(stdout) == 0 ? output.status : 1;
}
