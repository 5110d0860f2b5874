/*
 * Makes a folder refuse new files by the first means that works. The constructor tries the
 * folder's own rights first; only for effective root does it go on to a read-only bind mount, and
 * then to a change of the effective user. The last two count as holding only when a trial file
 * really cannot be created. `m_mounted` and `m_asNobody` tell the destructor which steps were
 * taken.
 */
#include "UnwritableFolder.h"

#include "PrivateMounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vesk::testing_support {

namespace {

constexpr QFileDevice::Permissions kReadableToAll = QFileDevice::ReadOwner |
                                                    QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kOpenToAll = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther;

// Falls back to a fixed user number where the system has no entry by that name.
uid_t nobody() {
    const passwd* entry = ::getpwnam("nobody");
    return entry != nullptr ? entry->pw_uid : 65534;
}

// Tries to create a file instead of reading the rights, because root may write whatever the mode
// bits say. A probe that did open is removed again.
bool refusesNewFiles(const QString& folder) {
    QFile probe(QDir(folder).filePath(QStringLiteral(".probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return false;
    }
    return true;
}

} // namespace

UnwritableFolder::UnwritableFolder(const QString& path)
    : m_path(path) {
    m_readOnly.emplace(path);
    if (m_readOnly->holds()) {
        m_holds = true;
        return;
    }
    m_readOnly.reset();
    m_holds = ::geteuid() == 0 && (mountReadOnly() || runAsNobody());
}

UnwritableFolder::~UnwritableFolder() {
    if (m_mounted) {
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    if (m_asNobody) {
        // Root comes back first, since only a file's owner or root may change its rights in the
        // two lines below.
        [[maybe_unused]] const int restored = ::seteuid(0);
        QFile::setPermissions(QFileInfo(m_path).absolutePath(), m_parentPermissions);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

bool UnwritableFolder::mountReadOnly() {
    const QByteArray native = QFile::encodeName(m_path);
    if (!enterPrivateMounts() ||
        ::mount(native.constData(), native.constData(), nullptr, MS_BIND, nullptr) != 0) {
        return false;
    }
    m_mounted = true;
    // A bind mount ignores MS_RDONLY when it is first made, so read-only takes this second,
    // remounting call.
    return ::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                   nullptr) == 0 &&
           refusesNewFiles(m_path);
}

bool UnwritableFolder::runAsNobody() {
    const QString parent = QFileInfo(m_path).absolutePath();
    m_parentPermissions = QFile::permissions(parent);
    // Reaching the folder by its path needs the search right on its parent, whose former rights
    // were saved for the destructor. All rights are changed before the user is, while root may
    // still do it.
    QFile::setPermissions(parent,
                          m_parentPermissions | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    QFile::setPermissions(m_path, kOpenToAll);
    for (const QString& name : QDir(m_path).entryList(QDir::Files | QDir::Hidden)) {
        QFile::setPermissions(QDir(m_path).filePath(name), kReadableToAll);
    }
    // Changes the effective user alone, so a process started by root can return to it later.
    m_asNobody = ::seteuid(nobody()) == 0;
    return m_asNobody && refusesNewFiles(m_path);
}

} // namespace vesk::testing_support
