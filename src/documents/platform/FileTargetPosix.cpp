/*
 * Tells what kind of thing stands at a path and writes bytes straight into a pipe or character
 * device that is already there. fileTargetAt judges by path, while writeInPlace opens the target
 * and judges it again from the open descriptor, so its answer cannot go stale before the write.
 * writeAll then sends the bytes while SIGPIPE is held back, which turns a departed reader into an
 * error value. Failures are returned as an optional WriteFailure, empty on success.
 */
#include "documents/FileTarget.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Both the ceiling and the fallback of nameLimitBytes, in bytes.
constexpr int kPortableNameLimit = 255;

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
    // What the tests above leave over counts as a socket. Links do not get this far, since stat
    // and fstat report on what a link leads to.
    return FileTarget::Socket;
}

// Writing into a pipe whose reader has gone raises SIGPIPE, which would end the program: it is
// held back on this thread while the bytes go out, and one it raised is taken off again.
class HeldBrokenPipe {
public:
    // A SIGPIPE that was pending before is noted first, so that the destructor leaves it for
    // whoever it was meant for.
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
            // The zero timeout takes the pending signal without waiting. Only an interrupted call
            // is repeated; having no signal to take ends the loop too.
            while (sigtimedwait(&m_pipe, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        // The old mask returns last: restored earlier, it could let the pending SIGPIPE through
        // and end the program.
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

// A write may take only part of the bytes: with 10 left and 4 taken, `next` moves on by 4 and the
// loop goes round for the other 6. Empty input succeeds without a write.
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
            return systemWriteFailure(number);
        }
        next += written;
        left -= written;
    }
    return std::nullopt;
}

} // namespace

FileTarget fileTargetAt(const QString& path) {
    struct stat target {};
    if (::stat(nativePath(path).constData(), &target) == 0) {
        return kindOf(target.st_mode);
    }
    struct stat link {};
    // stat fails on a link whose target is gone, while lstat looks at the link itself; the two
    // together tell a dangling link from an empty place.
    if (::lstat(nativePath(path).constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        return FileTarget::DanglingLink;
    }
    return FileTarget::Missing;
}

std::optional<WriteFailure> writeInPlace(const QString& path, const QByteArray& bytes) {
    // Not blocking in the open: a pipe nobody reads answers at once instead of never.
    const int fd =
        ::open(nativePath(path).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int number = errno;
        // A device can answer ENXIO too, so the sentence about a pipe without a reader is kept for
        // a path that really is a FIFO.
        if (number == ENXIO && fileTargetAt(path) == FileTarget::Fifo) {
            return WriteFailure{
                0, u"Cijev (FIFO) %1 nitko ne čita, pa u nju ništa nije zapisano."_s.arg(
                       shownPath(path))};
        }
        return systemWriteFailure(number);
    }
    struct stat opened {};
    std::optional<WriteFailure> failure;
    if (::fstat(fd, &opened) != 0) {
        failure = systemWriteFailure(errno);
    } else if (const FileTarget kind = kindOf(opened.st_mode);
               kind != FileTarget::Fifo && kind != FileTarget::CharDevice) {
        failure = refusalFor(kind, path); // replaced since it was looked at
    } else {
        // With O_NONBLOCK left on, a full pipe would fail the write with EAGAIN; cleared, the
        // write waits for a slow reader.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            failure = systemWriteFailure(errno);
        } else {
            failure = writeAll(fd, bytes);
        }
    }
    // The descriptor is closed on every path from here, and an earlier failure wins over one from
    // close.
    if (::close(fd) != 0 && !failure && errno != EINTR) {
        failure = systemWriteFailure(errno);
    }
    return failure;
}

int nameLimitBytes(const QString& folder) {
    errno = 0;
    const long limit = ::pathconf(nativePath(folder).constData(), _PC_NAME_MAX);
    // pathconf gives -1 for an error or for no limit. So 143 stays 143, while 1024 and -1 both
    // become 255.
    if (limit > 0 && limit < kPortableNameLimit) {
        return static_cast<int>(limit);
    }
    return kPortableNameLimit;
}

} // namespace vesk
