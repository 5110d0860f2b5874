#include "AboutTexts.h"

namespace vesk {

QString aboutVersionText(const ProgramVersion& version) {
    return QStringLiteral("Inačica ") + version.text();
}

QString mailLink(const QString& address) {
    return QStringLiteral("mailto:") + address.trimmed();
}

Message mailFailureMessage(const QString& link, const QString& reason) {
    Message message;
    message.title = QStringLiteral(" Ne može");
    message.text = QStringLiteral("Greška pri uspostavi veze ") + link + kCrLf + kCrLf + reason;
    message.icon = MessageIcon::Error;
    return message;
}

} // namespace vesk
