#include "CliMain.h"
#include "documents/PdfRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// A standard stream as an unbuffered file: a failed write shows at the write that failed.
bool openStream(QFile& file, int descriptor, QIODevice::OpenMode mode) {
    return file.open(descriptor, mode | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
}

bool drawsPdf(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pdf") == 0 || std::strncmp(argv[i], "--pdf=", 6) == 0) {
            return true;
        }
    }
    return false;
}

// The folder of the running program; the PDF module is looked for only beside it.
QString programFolder(const char* argv0) {
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(self.isEmpty() ? QString::fromLocal8Bit(argv0) : self).absolutePath();
}

using StartApplication = QCoreApplication* (*)(int*, char**);
using MakeRenderer = vesk::PdfRenderer* (*)();

// The PDF writer module with Qt Gui: beside the program (a build or a portable copy), else in
// the installed library folder. It is loaded for "price --pdf" alone and stays loaded to the
// end (a QLibrary that goes does not unload its library).
struct PdfModule {
    std::unique_ptr<QLibrary> library;
    StartApplication startApplication = nullptr;
    MakeRenderer makeRenderer = nullptr;
};

PdfModule loadPdfModule(const char* argv0) {
    const QDir folder(programFolder(argv0));
    for (const QString& candidate : {folder.filePath(QStringLiteral("vesk-pdf-writer")),
                                     QDir::cleanPath(folder.filePath(QStringLiteral(
                                         VESK_PDF_MODULE_FOLDER "/vesk-pdf-writer")))}) {
        PdfModule module{std::make_unique<QLibrary>(candidate)};
        if (module.library->load()) {
            module.startApplication =
                reinterpret_cast<StartApplication>(module.library->resolve("veskPdfApplication"));
            module.makeRenderer =
                reinterpret_cast<MakeRenderer>(module.library->resolve("veskPdfRenderer"));
            if (module.startApplication != nullptr && module.makeRenderer != nullptr) {
                return module;
            }
        }
    }
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    const PdfModule pdf = drawsPdf(argc, argv) ? loadPdfModule(argv[0]) : PdfModule{};
    const std::unique_ptr<QCoreApplication> app(pdf.startApplication != nullptr
                                                    ? pdf.startApplication(&argc, argv)
                                                    : new QCoreApplication(argc, argv));
    const std::unique_ptr<vesk::PdfRenderer> renderer(
        pdf.makeRenderer != nullptr ? pdf.makeRenderer() : nullptr);
    QFile input;
    QFile out;
    QFile err;
    if (!openStream(input, STDIN_FILENO, QIODevice::ReadOnly) ||
        !openStream(out, STDOUT_FILENO, QIODevice::WriteOnly) ||
        !openStream(err, STDERR_FILENO, QIODevice::WriteOnly)) {
        return 1;
    }
    return vesk::cli::runCli(QCoreApplication::arguments().mid(1),
                             {input, out, err, isatty(STDERR_FILENO) == 1}, renderer.get());
}
