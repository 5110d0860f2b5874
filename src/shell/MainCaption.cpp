/*
 * Builds the main window's title from a fixed text and the version, and cuts the description back
 * out of such a title.
 */
#include "MainCaption.h"

namespace vesk {

QString mainWindowCaption(const ProgramVersion& version) {
    return QStringLiteral(" Vesk - program za izračun norma sati i cijene usluge ovlaštenih "
                          "arhitekata i inženjera,  i. ") +
           version.text();
}

QString captionDescription(const QString& caption) {
    const qsizetype comma = caption.indexOf(u',');
    return comma < 0 ? caption : caption.left(comma);
}

} // namespace vesk
