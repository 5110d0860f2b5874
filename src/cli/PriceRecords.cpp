/*
 * Enters the documents a price run has written into the offer register and gives back a line for
 * standard error, empty when all went well. It does not look whether the files exist, so it has to
 * be called after they are written.
 */
#include "PriceRecords.h"

#include "documents/DocumentRecords.h"
#include "register/OfferRegister.h"

#include <QFileInfo>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

QByteArray recordPriceDocuments(const PriceRequest& request, const CalcState& state, QDate today) {
    QList<DocumentRecord> records;
    const auto add = [&](const std::optional<QString>& path, DocumentKind kind) {
        // "-" is standard output, which leaves no file to record.
        if (path && *path != u"-") {
            records.append(
                calculationRecord(state, kind, QFileInfo(*path).absoluteFilePath(), today));
        }
    };
    add(request.reportPath, DocumentKind::Report);
    add(request.pdfPath, DocumentKind::Pdf);
    add(request.savePath, DocumentKind::Calculation);
    // Without documents the register is not even opened.
    if (records.isEmpty()) {
        return {};
    }
    RegisterOpening opening = OfferRegister::open(OfferRegister::defaultPath());
    QString failure = opening.notice;
    if (opening.store) {
        const QString unrecorded = opening.store->recordAll(records);
        // An opening can bring both a notice and a store, so both texts are joined. When
        // unrecorded is empty a blank is left at the end, which trimmed() removes below.
        failure = failure.isEmpty() ? unrecorded : failure + u' ' + unrecorded;
    }
    return failure.trimmed().isEmpty() ? QByteArray()
                                       : (u"vesk-calc: "_s + failure.trimmed() + u'\n').toUtf8();
}

} // namespace vesk::cli
