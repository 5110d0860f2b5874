#include "shell/LateModules.h"

#include "shell/ModuleFolders.h"

#include <QDir>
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

// A copy of the program in a folder anyone can write must not load a library from a folder
// found from it ("../lib/vesk"): beside it, or in the installed folders fixed at build time.
TEST(LateModulesTest, ModulesLoadOnlyFromTheProgramsFoldersAndNotWhereOthersMayWrite) {
    const QStringList folders = moduleFolders(QStringLiteral("/tmp/kopija/bin"));
    ASSERT_EQ(folders.size(), VESK_MODULE_FOLDER_COUNT);
    EXPECT_EQ(folders.front(), QStringLiteral("/tmp/kopija/bin"));
    for (const QString& installed : folders.mid(1)) {
        EXPECT_TRUE(QDir::isAbsolutePath(installed)) << installed.toStdString();
        EXPECT_FALSE(installed.startsWith(QStringLiteral("/tmp/"))) << installed.toStdString();
    }
}

} // namespace
} // namespace vesk
