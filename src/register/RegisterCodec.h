#pragma once

#include "RegisterEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

// The lists of an entry as the register's columns hold them: items apart by the information
// separators U+001E and U+001F, which no name or path typed by a user holds and which read
// back far faster than JSON for a hundred thousand rows.
namespace vesk {

QString servicesColumn(const QList<RegisteredService>& services);
QList<RegisteredService> servicesOfColumn(const QString& column);

QString filesColumn(const QStringList& files);
QStringList filesOfColumn(const QString& column);

} // namespace vesk
