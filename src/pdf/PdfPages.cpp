#include "PdfPages.h"

#include "PdfFonts.h"
#include "PdfHtml.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

namespace vesk {

namespace {

constexpr double kMarginMillimetres = 20.0;
constexpr double kLogoMaxMillimetres = 30.0;
constexpr double kMillimetresPerInch = 25.4;
// QTextDocument sizes an image in pixels of this density and scales them to the device's.
constexpr int kLayoutDotsPerInch = 96;
constexpr int kTextPoints = 10;
constexpr int kPageNumberPoints = 8;

QFont documentFont(int points) {
    QFont font(kDocumentFontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    // A PDF keeps the outlines and scales them; hinting them for a pixel grid only costs the
    // time of FreeType's interpreter.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The logo scaled into a square of 30 mm; nothing without a readable image.
QSize logoSize(const QImage& logo) {
    if (logo.isNull()) {
        return {};
    }
    const int box =
        static_cast<int>(kLogoMaxMillimetres / kMillimetresPerInch * kLayoutDotsPerInch);
    return logo.size().scaled(box, box, Qt::KeepAspectRatio);
}

} // namespace

void useDocumentPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
}

bool drawPdfPages(QPagedPaintDevice& device, const PdfDocument& document) {
    loadDocumentFonts();
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const QImage logo =
        document.office.logoPath.isEmpty() ? QImage() : QImage(document.office.logoPath);
    const QSize logoPixels = logoSize(logo);

    QTextDocument text;
    text.documentLayout()->setPaintDevice(&device);
    text.setDefaultFont(documentFont(kTextPoints));
    text.setDocumentMargin(0);
    if (!logoPixels.isEmpty()) {
        text.addResource(QTextDocument::ImageResource, QUrl(kLogoResource), logo);
    }
    text.setHtml(pdfHtml(document, logoPixels.width(), logoPixels.height()));

    const QFont footFont = documentFont(kPageNumberPoints);
    const double footHeight = 2.5 * QFontMetricsF(footFont, &device).height();
    const QSizeF area(device.width(), device.height());
    const QSizeF body(area.width(), area.height() - footHeight);
    text.setPageSize(body);

    const int pages = text.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage()) {
            return false;
        }
        const double top = page * body.height();
        painter.save();
        painter.translate(0, -top);
        text.drawContents(&painter, QRectF(QPointF(0, top), body));
        painter.restore();
        painter.setFont(footFont);
        painter.drawText(QRectF(QPointF(0, body.height()), QSizeF(area.width(), footHeight)),
                         Qt::AlignRight | Qt::AlignBottom,
                         document.pageNumberPattern.arg(page + 1).arg(pages));
    }
    return painter.end();
}

} // namespace vesk
