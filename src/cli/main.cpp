#include "CliMain.h"
#include "documents/PdfRenderer.h"
#include "platform/Console.h"
#include "shell/ModuleFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <cstdio>
#include <cstring>
#include <memory>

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

using StartApplication = QCoreApplication* (*)(int*, char**);
using MakeRenderer = vesk::PdfRenderer* (*)();

// The PDF writer module with Qt Gui, from the program's module folders. It is loaded for
// "price --pdf" alone and stays loaded to the end (a QLibrary that goes does not unload its
// library).
struct PdfModule {
    std::unique_ptr<QLibrary> library;
    StartApplication startApplication = nullptr;
    MakeRenderer makeRenderer = nullptr;
    QString failure; // where it was looked for, when it was not loaded
};

PdfModule loadPdfModule(const char* argv0) {
    vesk::LoadedModule loaded = vesk::loadModule(
        QStringLiteral("vesk-pdf-writer"), vesk::moduleFolders(vesk::cli::executableFolder(argv0)));
    if (!loaded.library) {
        return {nullptr, nullptr, nullptr, loaded.failure};
    }
    PdfModule module{std::move(loaded.library), nullptr, nullptr, QString()};
    module.startApplication =
        reinterpret_cast<StartApplication>(module.library->resolve("veskPdfApplication"));
    module.makeRenderer =
        reinterpret_cast<MakeRenderer>(module.library->resolve("veskPdfRenderer"));
    if (module.startApplication == nullptr || module.makeRenderer == nullptr) {
        return {nullptr, nullptr, nullptr,
                QStringLiteral("%1 nije modul programa Vesk")
                    .arg(QDir::toNativeSeparators(module.library->fileName()))};
    }
    return module;
}

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

// Qt's own notes (a missing XDG_RUNTIME_DIR, a font it substitutes) do not concern the user of
// a script: only what stops Qt reaches standard error.
void keepQtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        const QByteArray line = message.toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(keepQtErrorsOnly);
    const vesk::cli::ConsoleSession console;
    const PdfModule pdf = drawsPdf(argc, argv) ? loadPdfModule(argv[0]) : PdfModule{};
    const std::unique_ptr<QCoreApplication> app(pdf.startApplication != nullptr
                                                    ? pdf.startApplication(&argc, argv)
                                                    : new QCoreApplication(argc, argv));
    const std::unique_ptr<vesk::PdfRenderer> renderer(
        pdf.makeRenderer != nullptr ? pdf.makeRenderer() : nullptr);
    QFile input;
    QFile out;
    QFile err;
    if (!openStream(input, kStandardInput, QIODevice::ReadOnly) ||
        !openStream(out, kStandardOutput, QIODevice::WriteOnly) ||
        !openStream(err, kStandardError, QIODevice::WriteOnly)) {
        return 1;
    }
    return vesk::cli::runCli(QCoreApplication::arguments().mid(1),
                             {input, out, err, vesk::cli::isTerminal(kStandardError)},
                             {renderer.get(), pdf.failure});
}
