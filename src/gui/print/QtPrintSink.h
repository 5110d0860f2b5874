#pragma once

#include "documents/print/PrintSink.h"

#include <QFont>
#include <QPainter>
#include <QPointF>

class QPrinter;

// Prints on a QPrinter with a QPainter: lines run down from the margins' corner at the
// current font's line spacing, each run at its column of average character widths, and a
// line that does not fit starts a new page. Twips become device pixels at the printer's
// resolution.
namespace vesk {

class QtPrintSink final : public PrintSink {
public:
    explicit QtPrintSink(QPrinter& printer);
    ~QtPrintSink() override;
    QtPrintSink(const QtPrintSink&) = delete;
    QtPrintSink& operator=(const QtPrintSink&) = delete;

    std::optional<WriteFailure> beginDocument(const PageSetup& page) override;
    void setFont(const QString& family, int points) override;
    void printLine(const QList<PrintRun>& runs) override;
    void drawText(int x, int y, const QString& text) override;
    std::optional<WriteFailure> drawBitmap(int x, int y, const QByteArray& bmp) override;
    std::optional<WriteFailure> endDocument() override;

private:
    double pixels(double twips) const;
    WriteFailure beginFailure() const;

    QPrinter& m_printer;
    QPainter m_painter;
    QFont m_printerFont; // the face the printer starts with
    QPointF m_origin;    // the margins' corner, device pixels from the printable area's
    double m_lineTop = 0.0;
};

} // namespace vesk
