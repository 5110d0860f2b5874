/*
 * Both page openers hand a settings address to openWebAddress(), which lets the desktop see it
 * only after isWebAddress() accepts it.
 */
#include "WebPages.h"

#include <QUrl>

namespace vesk {

bool isWebAddress(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty();
}

bool openWebAddress(Desktop& desktop, const QString& address) {
    if (!isWebAddress(address)) {
        return false;
    }
    return desktop.openUrl(QUrl(address.trimmed(), QUrl::StrictMode).toString(QUrl::FullyEncoded));
}

bool openProductPage(Desktop& desktop, const SettingsStore& settings) {
    return openWebAddress(desktop, settings.productPageUrl());
}

bool openDownloadPage(Desktop& desktop, const SettingsStore& settings) {
    return openWebAddress(desktop, settings.downloadPageUrl());
}

} // namespace vesk
