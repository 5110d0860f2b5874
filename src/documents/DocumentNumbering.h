#pragma once

#include <QString>

// The numbered names of reports and offers, from what the folder holds.
namespace vesk {

// A report's numbered file name: 1 + the number of files whose names begin with `stem` and
// end in ".txt" (ignoring case, the unnumbered file included), then the next number whose
// file is free; `stem`, the number and ".txt" with no separator ("... zgrade2.txt").
QString numberDocument(const QString& folder, const QString& stem);

// The next offer number: 1 + the number of ".txt" files in the folder, then up while
// "ponuda br <n>.txt" exists or a running window holds <n> for its open offer.
int numberDocument(const QString& folder);

// "ponuda br " and the number.
QString offerNameFor(int number);

} // namespace vesk
