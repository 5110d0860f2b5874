/*
 * Encodes the path with QFile::encodeName, leaving its separators as given.
 */
#include "ChmFileName.h"

#include <QFile>

namespace vesk::chm {

QByteArray chmOpenName(const QString& absolutePath) {
    return QFile::encodeName(absolutePath);
}

} // namespace vesk::chm
