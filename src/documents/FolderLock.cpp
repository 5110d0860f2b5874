/*
 * Wraps a QLockFile in the folder: a wait that runs out gives Busy, other failures Unavailable,
 * and destruction releases it.
 */
#include "FolderLock.h"

#include <QDir>

namespace vesk {

FolderLock::FolderLock(const QString& folder)
    : m_lock(QDir(folder).filePath(QStringLiteral(".vesk.lock"))) {}

FolderLock::State FolderLock::acquire(int waitMilliseconds) {
    if (m_lock.tryLock(waitMilliseconds)) {
        return State::Held;
    }
    return m_lock.error() == QLockFile::LockFailedError ? State::Busy : State::Unavailable;
}

} // namespace vesk
