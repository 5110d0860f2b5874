#pragma once

#include "ProgramStamp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The offer file: a cover page, one page of 61 lines per calculation and, once closed, a
// totals block with the tax. Pages are counted in the lines the file already holds, so an
// offer is extended as it stands on disk.
namespace vesk {

inline constexpr int kCoverLines = 65;       // the cover page and the four lines opening page 2
inline constexpr int kPageGapLines = 4;      // before every calculation after the first
inline constexpr int kClosedPageLines = 60;  // what the cut keeps per calculation ...
inline constexpr int kClosedExtraLines = 45; // ... and in all besides

// Lines 1 to 14 of the cover page: "P o n u d a" over the offer's name, the job's name in
// capitals centred below.
QStringList offerCoverLines(const QString& offerName, const QString& jobName);

// The totals block of a closed offer: the sum, the tax, the sum with tax and the footer.
QStringList offerTotalsLines(double sum, double vatRate, const QString& currency,
                             const ProgramStamp& stamp);

// The file's lines without their line ends (CR LF, LF or CR); a last line without an end counts.
QList<QByteArray> fileLines(const QByteArray& bytes);

// The file with `lines` appended, then empty lines until it holds `totalLines`.
QByteArray appendPadded(const QByteArray& file, const QStringList& lines, int totalLines);

// The offer cut for its totals: the first calcCount × 60 + 45 lines, which drops the padding
// of the last page, but never fewer than reach the last line that carries text.
QByteArray cutOffer(const QByteArray& file, int calcCount);

} // namespace vesk
