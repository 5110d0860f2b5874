#include "shell/ModuleFolders.h"

#include <QFileInfo>
#include <unistd.h>

namespace vesk {

// Anyone may write it; its group may, and that is not the user's own; or it belongs to
// another user.
bool othersMayChange(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return false;
    }
    const QFile::Permissions permissions = info.permissions();
    const uint owner = info.ownerId();
    return permissions.testFlag(QFile::WriteOther) ||
           (permissions.testFlag(QFile::WriteGroup) && info.groupId() != getegid()) ||
           (owner != geteuid() && owner != 0);
}

} // namespace vesk
