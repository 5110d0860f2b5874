/*
 * Picks the folder the program works in and turns names relative to it into full paths. locate()
 * gathers the candidates from the environment and the system, and choose() decides between them.
 * The chosen path is held with "/" separators and converted to the platform's form only on the way
 * out.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vesk {

ProgramFolder::ProgramFolder(const QString& path)
    : m_path(QDir::cleanPath(QDir::fromNativeSeparators(path))) {}

ProgramFolder ProgramFolder::locate() {
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString chosen =
        choose(qEnvironmentVariable("VESK_HOME"), QCoreApplication::applicationDirPath(), userData);
    // A folder from VESK_HOME is taken as given, with no test that it exists.
    if (chosen == userData) {
        QDir().mkpath(chosen);
    }
    return ProgramFolder(chosen);
}

QString ProgramFolder::choose(const QString& veskHome, const QString& executableFolder,
                              const QString& userDataFolder) {
    if (!veskHome.isEmpty()) {
        return veskHome;
    }
    const QFileInfo folder(executableFolder);
    if (!executableFolder.isEmpty() && folder.isDir() && folder.isWritable() &&
        !isInstalledUnderPrefix(executableFolder)) {
        return executableFolder;
    }
    return userDataFolder;
}

bool ProgramFolder::isInstalledUnderPrefix(const QString& executableFolder) {
    const QDir folder(executableFolder);
    return folder.dirName() == u"bin" &&
           QFileInfo(folder.absoluteFilePath(QStringLiteral("../share/vesk"))).isDir();
}

QString ProgramFolder::path() const {
    return QDir::toNativeSeparators(m_path);
}

QString ProgramFolder::filePath(const QString& relative) const {
    QString inside = relative;
    inside.replace(u'\\', u'/');
    // "\Ponude\a.txt" has become "/Ponude/a.txt" and ends as "Ponude/a.txt", so a single separator
    // joins it to the folder.
    while (inside.startsWith(u'/')) {
        inside.remove(0, 1);
    }
    return QDir::toNativeSeparators(m_path + u'/' + inside);
}

} // namespace vesk
