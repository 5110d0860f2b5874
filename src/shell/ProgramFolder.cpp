/*
 * Decides which folder the program works in and turns names relative to it into full paths.
 * choose() weighs the candidates and creates nothing; ready() makes the folder where the rule
 * needs it; locate() does both for the running process. The path is kept with forward slashes and
 * given out with the platform's separators.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {
// Written by packaging/windows/vesk.nsi.
const QString kUninstaller = u"Vesk-uninstall.exe"_s;
} // namespace

ProgramFolder::ProgramFolder(const QString& path)
    : m_path(QDir::cleanPath(QDir::fromNativeSeparators(path))) {}

ChosenFolder ProgramFolder::chooseForThisProcess() {
    return choose({qEnvironmentVariable("VESK_HOME"), QCoreApplication::applicationDirPath(),
                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});
}

ProgramFolder ProgramFolder::ready(const ChosenFolder& chosen) {
    if (chosen.rule == FolderRule::Documents) {
        QDir().mkpath(chosen.path);
    }
    return ProgramFolder(chosen.path);
}

ProgramFolder ProgramFolder::locate() {
    return ready(chooseForThisProcess());
}

ChosenFolder ProgramFolder::choose(const FolderCandidates& candidates) {
    // Wins over the other rules and is taken as given, with no look at whether it exists.
    if (!candidates.veskHome.isEmpty()) {
        return {candidates.veskHome, FolderRule::VeskHome};
    }
    const QString& executableFolder = candidates.executableFolder;
    const QFileInfo folder(executableFolder);
    // Being writable does not alone make a portable copy: an installation the user may write to is
    // ruled out by the last two checks.
    if (!executableFolder.isEmpty() && folder.isDir() && folder.isWritable() &&
        !isInstalledUnderPrefix(executableFolder) && !isInstalledByInstaller(executableFolder)) {
        return {executableFolder, FolderRule::Portable};
    }
    if (!candidates.earlierDataFolder.isEmpty() && holdsDocuments(candidates.earlierDataFolder)) {
        return {candidates.earlierDataFolder, FolderRule::EarlierDataFolder};
    }
    return {documentsSubfolder(candidates.documentsFolder), FolderRule::Documents};
}

QString ProgramFolder::documentsSubfolder(const QString& documentsFolder) {
    return QDir::cleanPath(QDir::fromNativeSeparators(documentsFolder) + u"/Vesk"_s);
}

bool ProgramFolder::holdsDocuments(const QString& folder) {
    const QDir root(folder);
    for (const QString& documents : {u"Ispisi"_s, u"Ponude"_s}) {
        const QDir inside(root.filePath(documents));
        // Empty folders do not count; one file or subfolder in either is enough to keep the
        // earlier folder.
        if (inside.exists() && !inside.isEmpty(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            return true;
        }
    }
    return false;
}

bool ProgramFolder::isInstalledUnderPrefix(const QString& executableFolder) {
    const QDir folder(executableFolder);
    // /usr/local/bin counts as installed when /usr/local/share/vesk is a folder.
    return folder.dirName() == u"bin" &&
           QFileInfo(folder.absoluteFilePath(QStringLiteral("../share/vesk"))).isDir();
}

bool ProgramFolder::isInstalledByInstaller(const QString& executableFolder) {
    return QFileInfo(QDir(executableFolder).filePath(kUninstaller)).isFile();
}

QString ProgramFolder::path() const {
    return QDir::toNativeSeparators(m_path);
}

QString ProgramFolder::filePath(const QString& relative) const {
    QString inside = relative;
    // Done by hand because QDir::fromNativeSeparators changes backslashes on Windows only.
    // "\Ispisi\a.txt" becomes "Ispisi/a.txt" and, under /home/x/Vesk, "/home/x/Vesk/Ispisi/a.txt".
    inside.replace(u'\\', u'/');
    while (inside.startsWith(u'/')) {
        inside.remove(0, 1);
    }
    return QDir::toNativeSeparators(m_path + u'/' + inside);
}

} // namespace vesk
