#pragma once

#include "JobFile.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The saved calculations a PDF of Vesk carries, read back to be opened as a .vesk file is.
namespace vesk {


struct CalculationsInPdf {
    std::vector<std::pair<QString, QByteArray>> files; // the attachment's name, its bytes
    QString error;                                     // why there is none, a sentence for a box
};

// Every calculation the PDF carries, an offer's in their order; none with the reason when it
// carries none, is damaged, or carries one larger than kLargestJobFile.
CalculationsInPdf calculationsInPdf(const QByteArray& pdf);

} // namespace vesk
