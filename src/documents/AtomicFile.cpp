#include "AtomicFile.h"

#include "FileTarget.h"
#include "SystemErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

bool isBusyError(int number) {
    return number == EBUSY || number == ETXTBSY || number == EAGAIN;
}

// The failure of the last file operation: the system's number where it set one, else Qt's own
// code.
WriteFailure failureOf(const QFileDevice& file, int systemError) {
    WriteFailure failure;
    failure.number = systemError != 0 ? systemError : static_cast<int>(file.error());
    failure.description =
        systemError != 0 ? systemErrorText(systemError) : fileErrorText(file.error());
    failure.busy = isBusyError(systemError);
    return failure;
}

// The new file beside the target, renamed over it; a link is followed to the file it names.
std::optional<WriteFailure> replaceRegularFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    clearSystemError();
    // Unbuffered: a write the disk refuses fails here, where it is seen; a buffered one failed
    // unseen in commit(), which then put the cut-short file in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failureOf(file, lastSystemError());
    }
    clearSystemError();
    if (file.write(bytes) != bytes.size()) {
        const int systemError = lastSystemError();
        file.cancelWriting();
        return failureOf(file, systemError);
    }
    clearSystemError();
    if (!file.commit()) {
        return failureOf(file, lastSystemError());
    }
    return std::nullopt;
}

// Up to `most` bytes, in pieces: a file that grows while it is read is still cut there.
QByteArray readAtMost(QFile& file, qint64 most) {
    constexpr qint64 kPiece = qint64{1} << 16;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(std::min(file.size(), most)));
    while (bytes.size() < most) {
        const QByteArray piece = file.read(std::min(kPiece, most - bytes.size()));
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    return bytes;
}

// A file where the folder or one of the folders above it belongs: EEXIST for the folder itself,
// ENOTDIR for one above, 0 when nothing is in the way. Told alike on every system: Qt's mkpath
// on Windows meets a file in the way as a folder that exists already.
int notAFolderOnTheWay(const QString& path) {
    const QString folder = QFileInfo(path).absoluteFilePath();
    for (QString part = folder;;) {
        const QFileInfo info(part);
        if (info.exists()) {
            return info.isDir() ? 0 : part == folder ? EEXIST : ENOTDIR;
        }
        const QString above = info.absolutePath();
        if (above == part) {
            return 0;
        }
        part = above;
    }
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

FileContent readWholeFile(const QString& path, qint64 largest) {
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
    clearSystemError();
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, failureOf(file, lastSystemError())};
    }
    FileContent content;
    if (file.size() <= largest) {
        content.bytes = readAtMost(file, largest + 1);
    }
    if (file.size() > largest || content.bytes.size() > largest) {
        return {
            {}, WriteFailure{0, u"Datoteka je veća od %1 bajtova."_s.arg(largest), false}, true};
    }
    if (file.error() != QFileDevice::NoError) {
        content.bytes.clear();
        content.failure = failureOf(file, lastSystemError());
    }
    return content;
}

std::optional<WriteFailure> ensureFolder(const QString& path) {
    if (QFileInfo(path).isDir()) {
        return std::nullopt;
    }
    if (const int blocked = notAFolderOnTheWay(path); blocked != 0) {
        return WriteFailure{blocked, systemErrorText(blocked), false};
    }
    clearSystemError();
    if (QDir().mkpath(path)) {
        return std::nullopt;
    }
    const int reported = lastSystemError();
    const int systemError = reported != 0 ? reported : EIO;
    return WriteFailure{systemError, systemErrorText(systemError), isBusyError(systemError)};
}

} // namespace vesk
