#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The saved calculations a PDF of Vesk carries, read back to be opened as a .vesk file is.
namespace vesk {

// The largest saved calculation taken from a PDF, in bytes.
inline constexpr qsizetype kLargestCalculationInPdf = qsizetype{16} * 1024 * 1024;

struct CalculationsInPdf {
    std::vector<std::pair<QString, QByteArray>> files; // the attachment's name, its bytes
    QString error;                                     // why there is none, a sentence for a box
};

// Every calculation the PDF carries, an offer's in their order; none with the reason when it
// carries none, is damaged, or carries one larger than kLargestCalculationInPdf.
CalculationsInPdf calculationsInPdf(const QByteArray& pdf);

} // namespace vesk
