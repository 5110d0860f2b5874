#pragma once

#include "PrintSink.h"

#include <QList>
#include <QString>
#include <optional>

// A document as lines for the printer, each in its font size, sent as one print.
namespace vesk {

// The face of the stored files' print, fixed-pitch so that they print as they read on screen
// (fontconfig gives a monospace face where Courier New itself is missing).
inline const QString kTextFileFace = QStringLiteral("Courier New");
inline constexpr int kPrintPoints = 10;
inline constexpr double kPrintMarginMm = 25.0; // left and top, inside the printable area

struct PrintLine {
    QList<PrintRun> runs; // none for an empty line
    int points = kPrintPoints;

    bool operator==(const PrintLine&) const = default;
};

// Portrait, printing 25 mm inside the printable area's left and top edges.
PageSetup textPage();

// One document of the lines in `face` (empty: the printer's own), switching the size where a
// line's size changes.
std::optional<WriteFailure> printLines(PrintSink& sink, const QString& face,
                                       const QList<PrintLine>& lines);

// The line's text as the page shows it in a fixed-pitch face: each run from its column.
QString lineText(const PrintLine& line);

} // namespace vesk
