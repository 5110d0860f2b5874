#include "shell/ModuleFolders.h"

namespace vesk {

// Windows guards the folders a program is installed in with their access lists, which Qt's
// permission bits do not show; a portable copy is the user's own.
bool othersMayChange(const QString& /*path*/) {
    return false;
}

} // namespace vesk
