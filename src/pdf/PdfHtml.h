#pragma once

#include "documents/PdfContent.h"

#include <QString>

// The document as the rich text QTextDocument lays out: the office's heading, the details,
// each calculation with its facts, notes, phase table and tax, an offer's summary and the
// program lines. Every text from the user is escaped.
namespace vesk {

inline const QString kLogoResource = QStringLiteral("vesk-office-logo");

// `logoWidth` and `logoHeight` in QTextDocument's image pixels (96 to the inch); 0 draws no logo.
QString pdfHtml(const PdfDocument& document, int logoWidth, int logoHeight);

} // namespace vesk
