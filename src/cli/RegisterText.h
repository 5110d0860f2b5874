#pragma once

#include "register/RegisterEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The register's entries as `vesk-calc register` prints them: an aligned table with the sums
// of the totals per currency, or JSON with every field.
namespace vesk::cli {

QString registerTable(const QList<RegisterEntry>& shown, qsizetype all);
QByteArray registerJson(const QList<RegisterEntry>& shown);

} // namespace vesk::cli
