/*
 * Answers the console questions through POSIX calls and /proc; the session itself has nothing to
 * set up or restore.
 */
#include "Console.h"

#include <QFileInfo>
#include <unistd.h>

namespace vesk::cli {

ConsoleSession::ConsoleSession() = default;

ConsoleSession::~ConsoleSession() = default;

bool isTerminal(int descriptor) {
    return isatty(descriptor) == 1;
}

QString executableFolder(const char* argv0) {
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // Without a link target to read, argv0 is used, and a relative one is resolved against the
    // current folder.
    return QFileInfo(self.isEmpty() ? QString::fromLocal8Bit(argv0) : self).absolutePath();
}

} // namespace vesk::cli
