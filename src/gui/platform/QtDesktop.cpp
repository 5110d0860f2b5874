/*
 * Hands files, addresses and programs to the system, refusing unsuitable input with false before
 * anything is started.
 */
#include "QtDesktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace vesk {

bool QtDesktop::openFile(const QString& path) {
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktop::isOpenableAddress(const QString& url) {
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid()) {
        return false;
    }
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("mailto")) {
        return !address.path().isEmpty();
    }
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !address.host().isEmpty();
}

bool QtDesktop::openUrl(const QString& url) {
    if (!isOpenableAddress(url)) {
        return false;
    }
    // Parsed in the same strict mode as the check, so the address opened is the one that passed.
    return QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

bool QtDesktop::startProgram(const QString& program, const QStringList& arguments) {
    if (program.isEmpty()) {
        return false;
    }
    // True means the program started, not that it succeeded.
    return QProcess::startDetached(program, arguments);
}

} // namespace vesk
