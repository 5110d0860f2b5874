#include "FileTarget.h"

#include "SystemErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPortableNameLimit = 255;

WriteFailure systemFailure(int number) {
    return WriteFailure{number, systemErrorText(number), number == EBUSY || number == ETXTBSY};
}

WriteFailure refusal(const QString& text) {
    return WriteFailure{0, text, false};
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

#ifdef Q_OS_UNIX

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

FileTarget kindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileTarget::Regular;
    }
    if (S_ISDIR(mode)) {
        return FileTarget::Folder;
    }
    if (S_ISFIFO(mode)) {
        return FileTarget::Fifo;
    }
    if (S_ISCHR(mode)) {
        return FileTarget::CharDevice;
    }
    if (S_ISBLK(mode)) {
        return FileTarget::BlockDevice;
    }
    return FileTarget::Socket;
}

// Writing into a pipe whose reader has gone raises SIGPIPE, which would end the program: it is
// held back on this thread while the bytes go out, and one it raised is taken off again.
class HeldBrokenPipe {
public:
    HeldBrokenPipe() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~HeldBrokenPipe() {
        if (m_broken && !m_wasPending) {
            const timespec now{0, 0};
            while (sigtimedwait(&m_pipe, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    HeldBrokenPipe(const HeldBrokenPipe&) = delete;
    HeldBrokenPipe& operator=(const HeldBrokenPipe&) = delete;

    void broke() { m_broken = true; }

private:
    sigset_t m_pipe{};
    sigset_t m_previous{};
    bool m_wasPending = false;
    bool m_broken = false;
};

std::optional<WriteFailure> writeAll(int fd, const QByteArray& bytes) {
    HeldBrokenPipe held;
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int number = errno;
            if (number == EPIPE) {
                held.broke();
            }
            return systemFailure(number);
        }
        next += written;
        left -= written;
    }
    return std::nullopt;
}

#endif

} // namespace

FileTarget fileTargetAt(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat target {};
    if (::stat(nativePath(path).constData(), &target) == 0) {
        return kindOf(target.st_mode);
    }
    struct stat link {};
    if (::lstat(nativePath(path).constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        return FileTarget::DanglingLink;
    }
    return FileTarget::Missing;
#else
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists()) {
        return FileTarget::DanglingLink;
    }
    if (!info.exists()) {
        return FileTarget::Missing;
    }
    return info.isDir() ? FileTarget::Folder : FileTarget::Regular;
#endif
}

std::optional<WriteFailure> writeInPlace(const QString& path, const QByteArray& bytes) {
#ifdef Q_OS_UNIX
    // Not blocking in the open: a pipe nobody reads answers at once instead of never.
    const int fd =
        ::open(nativePath(path).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int number = errno;
        if (number == ENXIO && fileTargetAt(path) == FileTarget::Fifo) {
            return refusal(
                u"Cijev (FIFO) %1 nitko ne čita, pa u nju ništa nije zapisano."_s.arg(shown(path)));
        }
        return systemFailure(number);
    }
    struct stat opened {};
    std::optional<WriteFailure> failure;
    if (::fstat(fd, &opened) != 0) {
        failure = systemFailure(errno);
    } else if (const FileTarget kind = kindOf(opened.st_mode);
               kind != FileTarget::Fifo && kind != FileTarget::CharDevice) {
        failure = refusalFor(kind, path); // replaced since it was looked at
    } else {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            failure = systemFailure(errno);
        } else {
            failure = writeAll(fd, bytes);
        }
    }
    if (::close(fd) != 0 && !failure && errno != EINTR) {
        failure = systemFailure(errno);
    }
    return failure;
#else
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size()) {
        return WriteFailure{static_cast<int>(file.error()), fileErrorText(file.error()), false};
    }
    return std::nullopt;
#endif
}

std::optional<WriteFailure> refusalFor(FileTarget target, const QString& path) {
    switch (target) {
    case FileTarget::Missing:
    case FileTarget::Regular:
    case FileTarget::Fifo:
    case FileTarget::CharDevice:
        return std::nullopt;
    case FileTarget::Folder:
        return systemFailure(EISDIR);
    case FileTarget::BlockDevice:
        return refusal(
            u"%1 je disk (blokovski uređaj), pa na njega ništa nije zapisano."_s.arg(shown(path)));
    case FileTarget::Socket:
        return refusal(
            u"%1 je utičnica (socket), a ne datoteka, pa ništa nije zapisano."_s.arg(shown(path)));
    case FileTarget::DanglingLink:
        return refusal(u"%1 je poveznica na datoteku koje nema (%2), pa ništa nije zapisano."_s.arg(
            shown(path), shown(QFileInfo(path).symLinkTarget())));
    }
    return std::nullopt;
}

int nameLimitBytes(const QString& folder) {
#ifdef Q_OS_UNIX
    errno = 0;
    const long limit = ::pathconf(nativePath(folder).constData(), _PC_NAME_MAX);
    if (limit > 0 && limit < kPortableNameLimit) {
        return static_cast<int>(limit);
    }
#else
    Q_UNUSED(folder);
#endif
    return kPortableNameLimit;
}

} // namespace vesk
