/*
 * Prints one document at a time: beginDocument() starts the painter and fixes the margins' corner,
 * the drawing calls follow, and endDocument() closes the job and reports a printer error.
 * setFont() belongs after beginDocument(), since starting a painter resets its font. printLine()
 * keeps a running vertical position and breaks pages, while drawText() and drawBitmap() measure
 * from the corner and neither move that position nor start a page.
 */
#include "QtPrintSink.h"

#include "documents/SystemErrors.h"
#include "gui/window/Twips.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <cerrno>

namespace vesk {

namespace {

constexpr double kMmPerInch = 25.4;

} // namespace

QtPrintSink::QtPrintSink(QPrinter& printer)
    : m_printer(printer) {}

// Ends a document left open, so the printer must outlive the sink.
QtPrintSink::~QtPrintSink() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

double QtPrintSink::pixels(double twips) const {
    return twips * m_printer.resolution() / kTwipsPerInch;
}

// Qt says only that the painter could not start; for a PDF file the system can say why.
WriteFailure QtPrintSink::beginFailure() const {
    // Opening for append brings out the system's error without truncating an existing file. EIO
    // stands in when no error number was set, and a file that only this attempt created is removed
    // again.
    if (m_printer.outputFormat() == QPrinter::PdfFormat) {
        QFile file(m_printer.outputFileName());
        const bool existed = file.exists();
        clearSystemError();
        if (!file.open(QIODevice::Append)) {
            const int number = lastSystemError() != 0 ? lastSystemError() : EIO;
            return WriteFailure{number, systemErrorText(number)};
        }
        file.close();
        if (!existed) {
            file.remove();
        }
    }
    return printerRefused();
}

std::optional<WriteFailure> QtPrintSink::beginDocument(const PageSetup& page) {
    m_printer.setPageOrientation(page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_printer.setFullPage(false);
    if (!m_painter.begin(&m_printer)) {
        return beginFailure();
    }
    m_printerFont = m_painter.font();
    const double dpi = m_printer.resolution();
    // A margin of 25.4 mm at 600 dpi gives 600 pixels.
    m_origin = QPointF(page.leftMarginMm / kMmPerInch * dpi, page.topMarginMm / kMmPerInch * dpi);
    m_lineTop = 0.0;
    return std::nullopt;
}

void QtPrintSink::setFont(const QString& family, int points) {
    QFont font = family.isEmpty() ? m_printerFont : QFont(family);
    font.setPointSize(points);
    m_painter.setFont(font);
}

void QtPrintSink::printLine(const QList<PrintRun>& runs) {
    const QFontMetricsF metrics(m_painter.font(), &m_printer);
    const double height = metrics.lineSpacing();
    const double pageHeight = m_printer.pageRect(QPrinter::DevicePixel).height();
    // The first line of a page is printed even if it is too tall, as a new page would not help it.
    if (m_lineTop > 0.0 && m_origin.y() + m_lineTop + height > pageHeight) {
        m_printer.newPage();
        m_lineTop = 0.0;
    }
    const double baseline = m_origin.y() + m_lineTop + metrics.ascent();
    for (const PrintRun& run : runs) {
        // Columns count from 1: column 11 starts ten average widths from the margin.
        const double x = m_origin.x() + (run.column - 1) * metrics.averageCharWidth();
        m_painter.drawText(QPointF(x, baseline), run.text);
    }
    m_lineTop += height;
}

void QtPrintSink::drawText(int x, int y, const QString& text) {
    const QFontMetricsF metrics(m_painter.font(), &m_printer);
    // `y` is the top of the text, but QPainter draws from the baseline, so the ascent is added.
    m_painter.drawText(m_origin + QPointF(pixels(x), pixels(y) + metrics.ascent()), text);
}

std::optional<WriteFailure> QtPrintSink::drawBitmap(int x, int y, const QByteArray& bmp) {
    QImage picture;
    if (!picture.loadFromData(bmp, "BMP")) {
        return unreadablePicture();
    }
    // Going through twips keeps the picture's size on paper the same at any printer resolution.
    const QRectF target(m_origin + QPointF(pixels(x), pixels(y)),
                        QSizeF(pixels(picture.width() * kTwipsPerPixel),
                               pixels(picture.height() * kTwipsPerPixel)));
    m_painter.drawImage(target, picture);
    return std::nullopt;
}

std::optional<WriteFailure> QtPrintSink::endDocument() {
    if (!m_painter.end() || m_printer.printerState() == QPrinter::Error) {
        return printerRefused();
    }
    return std::nullopt;
}

} // namespace vesk
