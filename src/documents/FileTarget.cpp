/*
 * Turns what stands at a document's path, or an errno value, into the failure a write reports.
 * Refusals worded here carry number 0 and name the path in native form, while a folder goes
 * through the system's EISDIR text. An empty result lets the write go ahead.
 */
#include "FileTarget.h"

#include "SystemErrors.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

WriteFailure refusal(const QString& text) {
    return WriteFailure{0, text, false};
}

} // namespace

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

WriteFailure systemWriteFailure(int number) {
    // Only EBUSY and ETXTBSY set the last field; a folder, for example, gives {EISDIR, its text,
    // false}.
    return WriteFailure{number, systemErrorText(number), number == EBUSY || number == ETXTBSY};
}

std::optional<WriteFailure> refusalFor(FileTarget target, const QString& path) {
    switch (target) {
    case FileTarget::Missing:
    case FileTarget::Regular:
    case FileTarget::Fifo:
    case FileTarget::CharDevice:
        return std::nullopt;
    case FileTarget::Folder:
        return systemWriteFailure(EISDIR);
    case FileTarget::BlockDevice:
        return refusal(u"%1 je disk (blokovski uređaj), pa na njega ništa nije zapisano."_s.arg(
            shownPath(path)));
    case FileTarget::Socket:
        return refusal(u"%1 je utičnica (socket), a ne datoteka, pa ništa nije zapisano."_s.arg(
            shownPath(path)));
    case FileTarget::DanglingLink:
        return refusal(u"%1 je poveznica na datoteku koje nema (%2), pa ništa nije zapisano."_s.arg(
            shownPath(path), shownPath(QFileInfo(path).symLinkTarget())));
    }
    return std::nullopt;
}

} // namespace vesk
