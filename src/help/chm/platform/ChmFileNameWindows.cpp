/*
 * Gives the path's ANSI bytes when they decode back to the same path, else those of its short name
 * if Windows supplies one.
 */
#include "ChmFileName.h"

#include <QDir>
#include <QFile>
#include <string>
#include <windows.h>

namespace vesk::chm {

QByteArray chmOpenName(const QString& absolutePath) {
    const QString native = QDir::toNativeSeparators(absolutePath);
    const QByteArray ansi = QFile::encodeName(native);
    if (QFile::decodeName(ansi) == native) {
        return ansi;
    }
    const std::wstring wide = native.toStdWString();
    const DWORD length = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (length == 0) {
        return ansi;
    }
    std::wstring shortName(length, L'\0');
    const DWORD written = GetShortPathNameW(wide.c_str(), shortName.data(), length);
    // The sizing call counts the NUL, a successful copy does not, so `length` or more means the
    // buffer was too small.
    if (written == 0 || written >= length) {
        return ansi;
    }
    shortName.resize(written);
    return QFile::encodeName(QString::fromStdWString(shortName));
}

} // namespace vesk::chm
