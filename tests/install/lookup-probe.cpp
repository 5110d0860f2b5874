// Prints where the program, run from this executable's folder, finds its parts: the program
// folder, the vesk-help program and the manual, one "name<TAB>path" line each (empty path
// when not found), the folders modules are loaded from, and "loaded" beside each module the
// program loads at its first use that loads from where the program looks for it. Copied beside
// an installed vesk, it answers for that installation.
#include "commands/SuppliedFiles.h"
#include "help/launcher/HelpProcessViewer.h"
#include "shell/LateModules.h"
#include "shell/ProgramFolder.h"
#include "shell/SuppliedFiles.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vesk"));
    QCoreApplication::setApplicationName(QStringLiteral("Vesk"));

    const QString programFolder = vesk::ProgramFolder::locate().path();
    QStringList folders{programFolder};
    folders.append(vesk::installedDocumentFolders());
    const auto print = [](const char* name, const QString& path) {
        std::printf("%s\t%s\n", name, qPrintable(path));
    };
    print("program-folder", programFolder);
    print("help-program", vesk::HelpProcessViewer::locateHelpProgram());
    print("manual", vesk::findSuppliedFile(folders, QStringLiteral("Vesk.chm")));
    print("module-folders", vesk::moduleFolders().join(u';'));
    for (const auto& [module, entry] : {std::pair{"vesk-ftp", "veskListFtpFolder"},
                                        {"vesk-keychain", "veskOpenKeychain"},
                                        {"vesk-chart", "veskOpenCurveWindow"},
                                        {"vesk-qpdf", "veskQpdfRead"}}) {
        const bool loaded = vesk::resolveModuleEntry(module, entry, vesk::moduleFolders());
        print(module, loaded ? QStringLiteral("loaded") : QString());
    }
    return 0;
}
