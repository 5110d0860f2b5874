#pragma once

#include <QByteArray>

// A number as the batch writes it: the fewest digits that read back as the same double, in
// plain decimal notation without an exponent ("0.1", "35333.75", "100000000000000000000"),
// "0" for minus zero, and "nan", "inf", "-inf". The same text as
// QString::number(value, 'f', QLocale::FloatingPointShortest), without a QString.
namespace vesk::cli {

void appendShortestDecimal(QByteArray& out, double value);

} // namespace vesk::cli
