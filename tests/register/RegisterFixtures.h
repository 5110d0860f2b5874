#pragma once

#include "register/RegisterEntry.h"

#include <QString>

namespace vesk::testing_support {

// A report of one service, dated and priced; `document` is its key.
inline DocumentRecord reportRecord(const QString& document, const QString& jobName, QDate date,
                                   std::int64_t totalCents,
                                   const QString& currency = QStringLiteral("€")) {
    DocumentRecord record;
    record.document = document;
    record.kind = DocumentKind::Report;
    record.date = date;
    record.jobName = jobName;
    record.services = {{QStringLiteral("Avisoko"), QStringLiteral("Visokogradnja")}};
    record.value = 1000000;
    record.valueCurrency = currency;
    record.chosenCents = totalCents * 4 / 5;
    record.vatCents = totalCents - record.chosenCents;
    record.totalCents = totalCents;
    record.currency = currency;
    record.files = {document};
    return record;
}

} // namespace vesk::testing_support
