#include "AtomicFile.h"

#include "FileTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

bool isBusyError(int number) {
    return number == EBUSY || number == ETXTBSY || number == EAGAIN;
}

// The failure of the last file operation: errno where the system set one, else Qt's own code.
WriteFailure failureOf(const QFileDevice& file, int systemError) {
    WriteFailure failure;
    failure.number = systemError != 0 ? systemError : static_cast<int>(file.error());
    failure.description = systemError != 0 ? qt_error_string(systemError) : file.errorString();
    failure.busy = isBusyError(systemError);
    return failure;
}

// The new file beside the target, renamed over it; a link is followed to the file it names.
std::optional<WriteFailure> replaceRegularFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    errno = 0;
    // Unbuffered: a write the disk refuses fails here, where it is seen; a buffered one failed
    // unseen in commit(), which then put the cut-short file in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failureOf(file, errno);
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int systemError = errno;
        file.cancelWriting();
        return failureOf(file, systemError);
    }
    errno = 0;
    if (!file.commit()) {
        return failureOf(file, errno);
    }
    return std::nullopt;
}

} // namespace

std::optional<WriteFailure> replaceFile(const QString& path, const QByteArray& bytes) {
    const FileTarget target = fileTargetAt(path);
    switch (target) {
    case FileTarget::Missing:
    case FileTarget::Regular:
        return replaceRegularFile(path, bytes);
    case FileTarget::Fifo:
    case FileTarget::CharDevice:
        return writeInPlace(path, bytes);
    case FileTarget::Folder:
    case FileTarget::BlockDevice:
    case FileTarget::Socket:
    case FileTarget::DanglingLink:
        break;
    }
    return refusalFor(target, path);
}

FileContent readWholeFile(const QString& path) {
    // A device or a pipe has no end to read to (/dev/zero) or waits for a writer forever.
    if (const FileTarget target = fileTargetAt(path);
        target != FileTarget::Regular && target != FileTarget::Missing) {
        return {
            {},
            WriteFailure{
                0, u"%1 nije obična datoteka, pa se ne čita."_s.arg(QDir::toNativeSeparators(path)),
                false}};
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, failureOf(file, errno)};
    }
    FileContent content;
    content.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        content.failure = failureOf(file, errno);
    }
    return content;
}

std::optional<WriteFailure> ensureFolder(const QString& path) {
    if (QFileInfo(path).isDir()) {
        return std::nullopt;
    }
    errno = 0;
    if (QDir().mkpath(path)) {
        return std::nullopt;
    }
    const int systemError = errno != 0 ? errno : EIO;
    return WriteFailure{systemError, qt_error_string(systemError), isBusyError(systemError)};
}

} // namespace vesk
