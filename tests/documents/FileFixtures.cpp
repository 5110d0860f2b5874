/*
 * Creates files, lists folders and takes away a folder's write permission while an object lives,
 * trying a real write to learn whether that worked, because permission bits do not stop root.
 */
#include "FileFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace vesk::testing_support {

void createFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
    }
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& path)
    : m_path(path) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // Root can still create the probe file after the mode change; `chattr +i` binds root too, but
    // works only where the file system supports the flag.
    if (!refusesWrites()) {
        m_immutable =
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    }
    m_holds = refusesWrites();
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // The flag has to go first: while a folder is immutable, its permissions cannot be changed
    // back.
    if (m_immutable) {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    }
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool ReadOnlyFolder::refusesWrites() const {
    QFile probe(QDir(m_path).filePath(QStringLiteral(".probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return false;
    }
    return true;
}

} // namespace vesk::testing_support
