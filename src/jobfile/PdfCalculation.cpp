/*
 * Takes the .vesk attachments out of a PDF and returns them in the order of their names, numbers
 * compared as numbers. Each outcome but a successful read becomes a sentence for the user and an
 * empty list, and so does a PDF without such attachments, so callers can test the list alone.
 */
#include "PdfCalculation.h"

#include "pdfattach/PdfAttachments.h"

#include <QCollator>
#include <algorithm>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

CalculationsInPdf calculationsInPdf(const QByteArray& pdf) {
    AttachmentReading reading = readAttachments(pdf, u".vesk"_s, kLargestJobFile);
    CalculationsInPdf found;
    switch (reading.outcome) {
    case AttachmentOutcome::Unreadable:
        found.error = u"PDF dokument nije moguće pročitati: oštećen je ili nije ispravan PDF."_s;
        return found;
    case AttachmentOutcome::TooLarge:
        found.error = u"Izračun u PDF dokumentu veći je od %1 MB, pa se ne otvara."_s.arg(
            kLargestJobFile / (qint64{1024} * 1024));
        return found;
    case AttachmentOutcome::Unavailable:
        found.error = u"PDF dokument nije moguće pročitati: programu nedostaje njegov dio za PDF "
                      u"dokumente (vesk-qpdf), pa ga treba ponovo instalirati."_s;
        return found;
    case AttachmentOutcome::Read:
        break;
    }
    if (reading.files.empty()) {
        found.error = u"PDF dokument ne nosi izračun programa Vesk: nije ga izradio Vesk ili je "
                      u"izrađen prije nego što su PDF dokumenti nosili svoj izračun."_s;
        return found;
    }
    // "ponuda br 3 - 2.vesk" before "ponuda br 3 - 10.vesk".
    QCollator order;
    // Digits are compared by value; plain text order would put "10" before "2", and callers take
    // the first file as the one to open.
    order.setNumericMode(true);
    // Names that compare equal keep the order in which they were read.
    std::stable_sort(reading.files.begin(), reading.files.end(),
                     [&](const PdfAttachment& a, const PdfAttachment& b) {
                         return order.compare(a.fileName, b.fileName) < 0;
                     });
    for (PdfAttachment& file : reading.files) {
        found.files.emplace_back(file.fileName, std::move(file.bytes));
    }
    return found;
}

} // namespace vesk
