/*
 * Sends lines to the sink as one document and can also rebuild a line as plain text.
 */
#include "PrintLines.h"

namespace vesk {

PageSetup textPage() {
    return PageSetup{false, kPrintMarginMm, kPrintMarginMm};
}

std::optional<WriteFailure> printLines(PrintSink& sink, const QString& face,
                                       const QList<PrintLine>& lines) {
    if (auto failure = sink.beginDocument(textPage())) {
        return failure;
    }
    // Starting from 0 makes the first line set the font, given a size other than 0.
    int points = 0;
    for (const PrintLine& line : lines) {
        if (line.points != points) {
            points = line.points;
            sink.setFont(face, points);
        }
        sink.printLine(line.runs);
    }
    return sink.endDocument();
}

QString lineText(const PrintLine& line) {
    QString text;
    for (const PrintRun& run : line.runs) {
        const qsizetype start = run.column - 1;
        if (text.size() < start) {
            text += QString(start - text.size(), u' ');
        }
        // "abc" in column 1 and "x" in column 6 give "abc", two spaces and "x". A run starting
        // inside the text so far replaces it from there on.
        text = text.left(start) + run.text;
    }
    return text;
}

} // namespace vesk
