// A module beside a copy of the program is refused where another user may change it or its
// folder (the permission bits of a POSIX file system).
#include "shell/ModuleFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk {
namespace {

// Loads a copy of the real module under three sets of permissions. A refusal must leave library
// empty and name both the folder and the reason.
TEST(ModuleTrust, AModuleOrAFolderOthersMayChangeIsNotLoaded) {
    const QTemporaryDir folder;
    const QString module = folder.filePath(QStringLiteral("libvesk-ftp.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VESK_MODULE_BUILD_FOLDER "/libvesk-ftp.so"), module));
    // The base for folder and file alike. On a folder the execute bit is the right to reach what
    // is inside, so the owner needs it to change the module's permissions below.
    const QFile::Permissions own =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    struct Case {
        const char* name;
        QFile::Permissions folder;
        QFile::Permissions file;
        const char* said; // nothing: it loads
    };
    const std::vector<Case> cases{
        {"a folder anyone may write", own | QFile::WriteOther, own, "mapu mogu mijenjati"},
        {"a file anyone may write", own, own | QFile::WriteOther, "datoteku mogu mijenjati"},
        {"the user's own", own, own, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are set in each round, so the open folder of the first case does not spoil the
        // second, where only the file may be at fault.
        ASSERT_TRUE(QFile::setPermissions(folder.path(), c.folder));
        ASSERT_TRUE(QFile::setPermissions(module, c.file));
        const LoadedModule loaded = loadModule(QStringLiteral("vesk-ftp"), {folder.path()});
        if (c.said == nullptr) {
            EXPECT_TRUE(loaded.library) << loaded.failure.toStdString();
            continue;
        }
        EXPECT_FALSE(loaded.library);
        EXPECT_TRUE(loaded.failure.contains(folder.path() + QStringLiteral(" (odbijen: ")))
            << loaded.failure.toStdString();
        EXPECT_TRUE(loaded.failure.contains(QString::fromUtf8(c.said)))
            << loaded.failure.toStdString();
    }
}

} // namespace
} // namespace vesk
