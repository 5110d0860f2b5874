/*
 * Mounts a tmpfs of limited size over a folder, uses it up on demand with a single filler file,
 * and unmounts it at the end. Filling and releasing go through the same path, so removing that one
 * file gives all the space back.
 */
#include "SmallDisk.h"

#include "PrivateMounts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vesk::testing_support {

SmallDisk::SmallDisk(const QString& folder, qint64 bytes)
    : m_folder(folder) {
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    m_mounted =
        enterPrivateMounts() && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs",
                                        MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH succeeds even while a file on the disk is still open, where a plain unmount would
    // fail as busy.
    if (m_mounted) {
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
}

bool SmallDisk::fill() {
    const int fd = ::open(QFile::encodeName(fillerPath()).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const QByteArray block(4096, 'f');
    // Whole blocks first, then single bytes into whatever the last block leaves.
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    while (::write(fd, block.constData(), 1) > 0) {
    }
    // Read before close() can overwrite errno. A loop that stopped for another reason than a full
    // disk gives false.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

void SmallDisk::release() {
    QFile::remove(fillerPath());
}

QString SmallDisk::fillerPath() const {
    return QDir(m_folder).filePath(QStringLiteral("filler"));
}

} // namespace vesk::testing_support
