#include "CliMain.h"
#include "pdf/PdfWriterRenderer.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// A standard stream as an unbuffered file: a failed write shows at the write that failed.
bool openStream(QFile& file, int descriptor, QIODevice::OpenMode mode) {
    return file.open(descriptor, mode | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
}

// Only a PDF needs Qt Gui (its fonts and drawing), on the offscreen platform: no display.
bool drawsPdf(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pdf") == 0 || std::strncmp(argv[i], "--pdf=", 6) == 0) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<QCoreApplication> application(bool gui, int& argc, char* argv[]) {
    if (!gui) {
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    const bool pdf = drawsPdf(argc, argv);
    const std::unique_ptr<QCoreApplication> app = application(pdf, argc, argv);
    QFile input;
    QFile out;
    QFile err;
    if (!openStream(input, STDIN_FILENO, QIODevice::ReadOnly) ||
        !openStream(out, STDOUT_FILENO, QIODevice::WriteOnly) ||
        !openStream(err, STDERR_FILENO, QIODevice::WriteOnly)) {
        return 1;
    }
    vesk::PdfWriterRenderer renderer;
    return vesk::cli::runCli(QCoreApplication::arguments().mid(1),
                             {input, out, err, isatty(STDERR_FILENO) == 1},
                             pdf ? &renderer : nullptr);
}
