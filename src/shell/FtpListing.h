#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

// One FTP exchange with libcurl: connect, log in, change to a folder, list its
// names (NLST), quit. TLS is required unless plain FTP is allowed; peers are
// always verified. Nothing touches the disk.
namespace vesk {

struct FtpListRequest {
    QString host; // "ftp.example.hr" or "ftp.example.hr:2121"
    QString user;
    QString password;
    QString folder = QStringLiteral("/public_html/Preuzmi"); // absolute on the server
    bool allowPlain = false;
    QString caFile; // PEM certificates to trust; empty for the system's
    int connectTimeoutMs = 15000;
    int totalTimeoutMs = 60000;
    qsizetype maxListingBytes = 1 << 20;
};

struct FtpListResult {
    int curlCode = 0; // a CURLcode; 0 when the listing arrived
    bool listingTooLarge = false;
    QString detail; // libcurl's own words for a failure
    QByteArray listing;
};

// "ftp://host[:port]/%2Fpublic_html/Preuzmi/"; nothing when the host is not a bare
// host name with an optional port.
std::optional<QString> ftpFolderUrl(const QString& host, const QString& folder);

// Blocks until the exchange ends; run it off the user-interface thread. Setting
// `cancel` ends it within about a second. In vesk_shell_ftp (libcurl); the program reaches
// it through moduleFtpLister().
FtpListResult listFtpFolder(const FtpListRequest& request,
                            const std::atomic<bool>* cancel = nullptr);

// What the update check lists the server's folder with: listFtpFolder or a stand-in.
using FtpLister =
    std::function<FtpListResult(const FtpListRequest& request, const std::atomic<bool>* cancel)>;

// The names of a listing that match `pattern` ("Vesk*.zip"), in the listed order;
// carriage returns and any folder in front of a name are dropped.
QStringList matchingNames(const QByteArray& listing, const QString& pattern);

} // namespace vesk
