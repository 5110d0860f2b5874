#pragma once

#include "documents/WriteFailure.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The program's printer as the documents use it: one document at a time, text lines that run
// down the page and positioned text and pictures. Lengths are millimetres for the margins and
// twips (1440 to the inch) for positions, both from the printable area's top left corner.
namespace vesk {

// A piece of a printed line that starts in `column`, counted from 1; a column is the average
// character width of the current font.
struct PrintRun {
    int column = 1;
    QString text;

    bool operator==(const PrintRun&) const = default;
};

struct PageSetup {
    bool landscape = false;
    double leftMarginMm = 0.0; // where lines and positions start, inside the printable area
    double topMarginMm = 0.0;

    bool operator==(const PageSetup&) const = default;
};

class PrintSink {
public:
    virtual ~PrintSink() = default;

    // Starts a document with the page set-up; the first line goes to the margins' corner.
    virtual std::optional<WriteFailure> beginDocument(const PageSetup& page) = 0;

    // The font of what follows; an empty family keeps the printer's own face.
    virtual void setFont(const QString& family, int points) = 0;

    // Prints the runs on the current line and moves down one line; a line that does not fit
    // on the page goes to the top of a new one. No runs: an empty line.
    virtual void printLine(const QList<PrintRun>& runs) = 0;

    // Text whose top left corner is at (x, y) twips.
    virtual void drawText(int x, int y, const QString& text) = 0;

    // A Windows bitmap file's picture at (x, y) twips, 15 twips to a pixel.
    virtual std::optional<WriteFailure> drawBitmap(int x, int y, const QByteArray& bmp) = 0;

    // Ends the document, which sends it to the printer.
    virtual std::optional<WriteFailure> endDocument() = 0;
};

} // namespace vesk
