/*
 * Tests the two text steps around an FTP folder listing: picking the wanted archive names out of
 * the server's reply, and building the folder address from a configured host. Both work without a
 * network. The last test ties them to the listing call, which has to turn down a bad host with an
 * error code.
 */
#include "shell/FtpListing.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

const QString kPattern = QStringLiteral("Vesk*.zip");

// Servers may answer with bare names or with paths, and with either line end. Only the part after
// the last slash is kept, blank lines are dropped, and the names are not sorted.
TEST(MatchingNamesTest, StripsLineEndsAndFoldersAndKeepsTheOrder) {
    const QByteArray listing = "Vesk 1.2.1.zip\r\n"
                               "/public_html/Preuzmi/Vesk 1.0.0.zip\r\n"
                               "Preuzmi/Vesk 1.1.0.zip\n"
                               "\r\n"
                               "Vesk 1.3.0.zip"; // no line end after the last name
    EXPECT_EQ(matchingNames(listing, kPattern), (QStringList{"Vesk 1.2.1.zip", "Vesk 1.0.0.zip",
                                                             "Vesk 1.1.0.zip", "Vesk 1.3.0.zip"}));
}

// The pattern has to cover the whole name, so text before or after it rules a name out. The star
// also matches nothing, which is why "Vesk.zip" stays.
TEST(MatchingNamesTest, DropsNamesOutsideThePattern) {
    const QByteArray listing = "vesk 1.2.1.zip\r\n" // the match is case-sensitive
                               "Vesk 1.2.1.zip.part\r\n"
                               "Vesk 1.2.1.rar\r\n"
                               "MojVesk 1.2.1.zip\r\n"
                               "Vesk.zip\r\n"
                               "Vesk/evil.zip\r\n" // a folder named Vesk: the name is evil.zip
                               "index.htm\r\n";
    EXPECT_EQ(matchingNames(listing, kPattern), QStringList{"Vesk.zip"});
}

struct UrlCase {
    const char* name;
    const char* host;
    const char* url; // nullptr: refused
};

class FtpFolderUrlTest : public testing::TestWithParam<UrlCase> {};

// The %2F is the leading slash of the absolute path. A plain slash there would only separate host
// and path, and the folder would be looked up from the login folder instead of the root.
TEST_P(FtpFolderUrlTest, BuildsAnAbsoluteFolderAddressFromABareHost) {
    const std::optional<QString> url =
        ftpFolderUrl(QString::fromUtf8(GetParam().host), QStringLiteral("/public_html/Preuzmi"));
    // The message is built only if the check fails, that is, when there is an address to print.
    if (GetParam().url == nullptr) {
        EXPECT_FALSE(url) << url->toStdString();
    } else {
        ASSERT_TRUE(url);
        EXPECT_EQ(*url, QString::fromUtf8(GetParam().url));
    }
}

// Only a host with an optional port is accepted. Outer blanks are trimmed, but user data, a path,
// a query, an inner blank or a port that is no number is refused. The lambda turns the first field
// into the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FtpFolderUrlTest,
    testing::Values(
        UrlCase{"host", "ftp.example.hr", "ftp://ftp.example.hr/%2Fpublic_html/Preuzmi/"},
        UrlCase{"host_and_port", "127.0.0.1:2121", "ftp://127.0.0.1:2121/%2Fpublic_html/Preuzmi/"},
        UrlCase{"surrounding_blanks", "  ftp.example.hr ",
                "ftp://ftp.example.hr/%2Fpublic_html/Preuzmi/"},
        UrlCase{"ipv6", "[::1]:21", "ftp://[::1]:21/%2Fpublic_html/Preuzmi/"},
        UrlCase{"empty", "", nullptr}, UrlCase{"credentials", "user:pw@ftp.example.hr", nullptr},
        UrlCase{"empty_user", "@ftp.example.hr", nullptr},
        UrlCase{"path", "ftp.example.hr/other", nullptr},
        UrlCase{"query", "ftp.example.hr?x", nullptr},
        UrlCase{"blank_inside", "ftp example.hr", nullptr},
        UrlCase{"bad_port", "ftp.example.hr:port", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FtpListingTest, ABadHostIsRefusedBeforeAnyConnection) {
    FtpListRequest request;
    request.host = QStringLiteral("ftp.example.hr/../x");
    EXPECT_EQ(listFtpFolder(request).curlCode, 3); // CURLE_URL_MALFORMAT
}

} // namespace
} // namespace vesk
