#pragma once

#include <QByteArray>
#include <QString>

// The name chmlib's chm_open is given for a file: it takes bytes, which Windows reads in the
// system's ANSI code page, so a path with letters outside it is given by its short (8.3) name
// there.
namespace vesk::chm {

QByteArray chmOpenName(const QString& absolutePath);

} // namespace vesk::chm
