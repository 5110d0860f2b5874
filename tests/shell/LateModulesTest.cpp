#include "shell/LateModules.h"

#include "shell/ModuleFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <curl/curl.h>
#include <gtest/gtest.h>

namespace vesk {
namespace {

// The module's own libcurl code answers: a host that is no host name is refused before any
// connection.
TEST(LateModulesTest, TheFtpModuleIsLoadedAtItsFirstListing) {
    const FtpLister lister = moduleFtpLister({QStringLiteral(VESK_MODULE_BUILD_FOLDER)});
    FtpListRequest request;
    request.host = QStringLiteral("ftp.example.hr/etc");
    const FtpListResult result = lister(request, nullptr);
    EXPECT_EQ(result.curlCode, CURLE_URL_MALFORMAT) << result.detail.toStdString();
}

TEST(LateModulesTest, AMissingModuleIsAFailedListingThatSaysWhy) {
    const FtpLister lister = moduleFtpLister({QDir::tempPath() + QStringLiteral("/nema-modula")});
    const FtpListResult result = lister(FtpListRequest{}, nullptr);
    EXPECT_EQ(result.curlCode, CURLE_FAILED_INIT);
    EXPECT_TRUE(result.detail.contains(QStringLiteral("vesk-ftp")));
    EXPECT_TRUE(result.listing.isEmpty());
}

// A copy of the program in a folder anyone can write must not load a library placed beside
// it, nor one placed in a folder found from it ("../lib/vesk").
TEST(LateModulesTest, ModulesLoadOnlyFromTheProgramsFoldersAndNotWhereOthersMayWrite) {
    const QStringList folders = moduleFolders(QStringLiteral("/tmp/kopija/bin"));
    ASSERT_GE(folders.size(), 2);
    EXPECT_EQ(folders.front(), QStringLiteral("/tmp/kopija/bin"));
    for (const QString& installed : folders.mid(1)) {
        EXPECT_TRUE(QDir::isAbsolutePath(installed)) << installed.toStdString();
        EXPECT_FALSE(installed.startsWith(QStringLiteral("/tmp/"))) << installed.toStdString();
    }

    const QTemporaryDir folder;
    const QString module = folder.filePath(QStringLiteral("libvesk-ftp.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VESK_MODULE_BUILD_FOLDER "/libvesk-ftp.so"), module));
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
