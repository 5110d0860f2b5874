// The update server's address from the settings: a URL is only ever made for a bare host with
// an optional port, so a stored value cannot smuggle in a user, another path or a query.
#include "FuzzSupport.h"
#include "shell/FtpListing.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = vesk::fuzz::fuzzText(data, size);
    // The folder is the program's own; the host alone comes from outside.
    const QString folder = QStringLiteral("/public_html/Preuzmi");
    const std::optional<QString> url = vesk::ftpFolderUrl(text, folder);
    if (!url) {
        return 0;
    }
    const QString tail = QStringLiteral("/%2Fpublic_html/Preuzmi/");
    VESK_FUZZ_CHECK(url->startsWith(QStringLiteral("ftp://")) && url->endsWith(tail));
    const QString authority = url->mid(6, url->size() - 6 - tail.size());
    VESK_FUZZ_CHECK(!authority.isEmpty());
    for (const QChar c : authority) {
        VESK_FUZZ_CHECK(c.unicode() > 0x20 && c.unicode() < 0x7f);
        VESK_FUZZ_CHECK(c != u'/' && c != u'@' && c != u'?' && c != u'#' && c != u'\\');
    }
    const QUrl parsed(*url, QUrl::StrictMode);
    VESK_FUZZ_CHECK(parsed.isValid() && parsed.scheme() == QStringLiteral("ftp"));
    VESK_FUZZ_CHECK(!parsed.host().isEmpty() && parsed.userInfo().isEmpty());
    VESK_FUZZ_CHECK(parsed.path(QUrl::FullyEncoded) == tail);
    VESK_FUZZ_CHECK(!parsed.hasQuery() && !parsed.hasFragment());
    return 0;
}
