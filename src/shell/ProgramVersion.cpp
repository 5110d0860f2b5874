/*
 * Writes a version as dotted text and gives the version set at build time.
 */
#include "ProgramVersion.h"

namespace vesk {

QString ProgramVersion::text() const {
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}

ProgramVersion runningVersion() {
    return {VESK_VERSION_MAJOR, VESK_VERSION_MINOR, VESK_VERSION_PATCH};
}

} // namespace vesk
