#pragma once

#include "RegisterEntry.h"

#include <QByteArray>
#include <QList>

// The entries as a CSV file that LibreOffice and Excel open in a Croatian locale as they are:
// UTF-8 with a byte order mark (so the letters č, ć, đ, š, ž survive), fields apart by ';',
// amounts with a decimal comma and no grouping, dates as YYYY-MM-DD, CR LF line ends.
namespace vesk {

QByteArray registerCsv(const QList<RegisterEntry>& entries);

} // namespace vesk
