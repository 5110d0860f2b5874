/*
 * Holds the text work around an FTP listing: building the folder's address beforehand and picking
 * file names from the reply afterwards. Neither function touches the network.
 */
#include "FtpListing.h"

#include <QRegularExpression>
#include <QUrl>

namespace vesk {

std::optional<QString> ftpFolderUrl(const QString& host, const QString& folder) {
    const QUrl server(QStringLiteral("ftp://") + host.trimmed(), QUrl::StrictMode);
    // An empty user ("@host") leaves userInfo() empty but still puts "@" in the address.
    if (host.contains(u'@') || !server.isValid() || server.host().isEmpty() ||
        !server.userInfo().isEmpty() || !server.path().isEmpty() || server.hasQuery() ||
        server.hasFragment()) {
        return std::nullopt;
    }
    // The encoded slash makes the path absolute; a plain one would leave it relative to the login
    // folder.
    QString url = server.toString(QUrl::FullyEncoded) + QStringLiteral("/%2F");
    for (const QString& segment : folder.split(u'/', Qt::SkipEmptyParts)) {
        url += QString::fromLatin1(QUrl::toPercentEncoding(segment)) + u'/';
    }
    return url;
}

QStringList matchingNames(const QByteArray& listing, const QString& pattern) {
    // The converted pattern is anchored, so "Vesk*.zip" does not accept "Vesk1.zip.bak".
    const QRegularExpression wanted(QRegularExpression::wildcardToRegularExpression(pattern));
    QStringList names;
    for (const QByteArray& line : listing.split('\n')) {
        QString name = QString::fromUtf8(line);
        name.remove(u'\r');
        // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
        name = name.mid(name.lastIndexOf(u'/') + 1);
        if (!name.isEmpty() && wanted.match(name).hasMatch()) {
            names.append(name);
        }
    }
    return names;
}

} // namespace vesk
