#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <memory>

// Where the program's modules (the PDF writer, the curves' window, the FTP exchange, the
// keyring) are loaded from, and only there: beside the executable (a build tree, a portable
// copy) and, on Linux, the installed library folders, absolute paths fixed when the program was
// built (the one `cmake --install` fills and the Debian package's). A module file, or the folder it
// is in, that another user may change is refused: whoever can change it runs code as the user.
namespace vesk {

// The folders, first to last, for the executable in `executableFolder`.
QStringList moduleFolders(const QString& executableFolder);

struct LoadedModule {
    std::unique_ptr<QLibrary> library; // loaded; null when none was
    QString failure;                   // else where it was looked for and why it was not taken
};

// `module` ("vesk-ftp", found as libvesk-ftp.so, vesk-ftp.so, vesk-ftp.dll …) from the first of
// `folders` that holds one that may be loaded.
LoadedModule loadModule(const QString& module, const QStringList& folders);

// A user other than the one running the program, or the system's administrator, may change
// the file or folder at `path`.
bool othersMayChange(const QString& path);

} // namespace vesk
