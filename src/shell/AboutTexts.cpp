/*
 * Builds the about box's variable texts; the functions only return values and leave showing or
 * opening them to the caller.
 */
#include "AboutTexts.h"

namespace vesk {

QString aboutVersionText(const ProgramVersion& version) {
    return QStringLiteral("Inačica ") + version.text();
}

QString mailLink(const QString& address) {
    // Blanks around the address would otherwise become part of the link.
    return QStringLiteral("mailto:") + address.trimmed();
}

BoxRequest mailFailureBox(const QString& link, const QString& reason) {
    BoxRequest box;
    box.title = QStringLiteral(" Ne može");
    box.text = QStringLiteral("Greška pri uspostavi veze ") + link + kCrLf + kCrLf + reason;
    box.icon = MessageIcon::Error;
    return box;
}

} // namespace vesk
