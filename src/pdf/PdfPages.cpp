#include "PdfPages.h"

#include "PdfFonts.h"
#include "PdfHtml.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <vector>

namespace vesk {

namespace {

constexpr double kMarginMillimetres = 20.0;
constexpr double kLogoMaxMillimetres = 30.0;
constexpr double kMillimetresPerInch = 25.4;
// QTextDocument sizes an image in pixels of this density and scales them to the device's.
constexpr int kLayoutDotsPerInch = 96;
constexpr int kTextPoints = 10;
constexpr int kPageNumberPoints = 8;
constexpr int kSectionHeadingLevel = 2; // <h2>: a calculation, the offer's summary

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
    // 30 / 25.4 * 96 is 113.4, cut to 113 pixels. A logo of 400 by 200 becomes 113 by 56, and a
    // smaller one is enlarged to fit.
    const int box =
        static_cast<int>(kLogoMaxMillimetres / kMillimetresPerInch * kLayoutDotsPerInch);
    return logo.size().scaled(box, box, Qt::KeepAspectRatio);
}

// The sections of a document (each calculation, the offer's summary) start at their
// headings; one that would run onto the next page starts on that page instead, so that a
// calculation's totals stay with its table. A section longer than a page stays where it is.
void keepSectionsTogether(QTextDocument& text) {
    const double pageHeight = text.pageSize().height();
    QAbstractTextDocumentLayout& layout = *text.documentLayout();
    std::vector<QTextBlock> headings;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == kSectionHeadingLevel) {
            headings.push_back(block);
        }
    }
    for (size_t i = 0; i < headings.size(); ++i) {
        const double top = layout.blockBoundingRect(headings[i]).top();
        const double end = i + 1 < headings.size() ? layout.blockBoundingRect(headings[i + 1]).top()
                                                   : layout.documentSize().height();
        const auto pageOf = [pageHeight](double y) { return static_cast<int>(y / pageHeight); };
        if (pageOf(top) == pageOf(end - 1.0) || end - top > pageHeight) {
            continue;
        }
        QTextBlockFormat format = headings[i].blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(headings[i]).setBlockFormat(format);
        // A changed format is laid out only as far as it is asked for: the whole anew.
        text.setPageSize(text.pageSize());
    }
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
    keepSectionsTogether(text);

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
