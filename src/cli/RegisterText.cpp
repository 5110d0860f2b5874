/*
 * Turns register entries into an aligned text table or a JSON document. The table is built in two
 * passes: every cell becomes a string first, header included, then the columns are measured and
 * padded. The JSON keeps amounts as numbers. Both take their sums from totalsByCurrency over the
 * entries passed in, so a filtered list sums only what it shows.
 */
#include "RegisterText.h"

#include "register/RegisterFilter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kColumns = 8;
using Row = std::array<QString, kColumns>;

// The order of the cells must match the header row in registerTable, which also right-aligns
// columns by index. The note shares the last cell with the status, so a long note pushes no other
// column aside.
Row rowOf(const RegisterEntry& entry) {
    const DocumentRecord& record = entry.record;
    QStringList codes;
    for (const RegisteredService& service : record.services) {
        codes.append(service.code);
    }
    return {QString::number(entry.id),
            record.date.toString(Qt::ISODate),
            kindName(record.kind),
            record.offerNumber,
            record.jobName,
            codes.join(u", "_s),
            centsText(record.totalCents) + u' ' + record.currency,
            statusName(entry.status) + (entry.note.isEmpty() ? QString() : u" — "_s + entry.note)};
}

// For JSON numbers only: 123456 cents become 1234.56. Sums are added as whole cents before they
// come here, so no rounding builds up.
double units(std::int64_t cents) {
    return static_cast<double>(cents) / 100.0;
}

// Amounts in different currencies stay apart, in the key order of the map. An empty list gives
// "0,00" with no currency.
QString sums(const QList<RegisterEntry>& shown) {
    QStringList parts;
    const QMap<QString, std::int64_t> totals = totalsByCurrency(shown);
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        parts.append(centsText(it.value()) + u' ' + it.key());
    }
    return parts.isEmpty() ? u"0,00"_s : parts.join(u"; "_s);
}

} // namespace

QString registerTable(const QList<RegisterEntry>& shown, qsizetype all) {
    QList<Row> rows{{u"Br."_s, u"Datum"_s, u"Vrsta"_s, u"Ponuda"_s, u"Posao"_s, u"Usluge"_s,
                     u"Ukupno"_s, u"Status"_s}};
    for (const RegisterEntry& entry : shown) {
        rows.append(rowOf(entry));
    }
    // Starts at zero and takes in the header row too, so a column is at least as wide as its
    // heading.
    std::array<qsizetype, kColumns> widths{};
    for (const Row& row : rows) {
        for (int c = 0; c < kColumns; ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    QString text;
    for (const Row& row : rows) {
        QString line;
        for (int c = 0; c < kColumns; ++c) {
            // The number and the total are right-aligned, the rest left.
            const bool right = c == 0 || c == 6;
            line += (right ? row[c].rightJustified(widths[c]) : row[c].leftJustified(widths[c]));
            line += c + 1 < kColumns ? u"  "_s : QString();
        }
        // Padding of the left-aligned last column would otherwise leave spaces at the end of
        // shorter lines.
        while (line.endsWith(u' ')) {
            line.chop(1);
        }
        text += line + u'\n';
    }
    // Each arg() fills the lowest marker left, so the order of the calls matters: 3 shown of 10
    // reads "Prikazano 3 od 10".
    return text + u"Prikazano %1 od %2. Ukupno: %3\n"_s.arg(shown.size()).arg(all).arg(sums(shown));
}

QByteArray registerJson(const QList<RegisterEntry>& shown) {
    QJsonArray entries;
    for (const RegisterEntry& entry : shown) {
        const DocumentRecord& record = entry.record;
        QJsonArray services;
        for (const RegisteredService& service : record.services) {
            services.append(QJsonObject{{u"code"_s, service.code}, {u"title"_s, service.title}});
        }
        // The kind is written as kindCode here, where the table has kindName; the status has the
        // same name in both. The note is a field of its own.
        entries.append(QJsonObject{
            {u"id"_s, static_cast<qint64>(entry.id)},
            {u"date"_s, record.date.toString(Qt::ISODate)},
            {u"kind"_s, kindCode(record.kind)},
            {u"offerNumber"_s, record.offerNumber},
            {u"jobName"_s, record.jobName},
            {u"services"_s, services},
            {u"value"_s, record.value},
            {u"valueCurrency"_s, record.valueCurrency},
            {u"chosenAmount"_s, units(record.chosenCents)},
            {u"vat"_s, units(record.vatCents)},
            {u"total"_s, units(record.totalCents)},
            {u"currency"_s, record.currency},
            {u"files"_s, QJsonArray::fromStringList(record.files)},
            {u"status"_s, statusName(entry.status)},
            {u"note"_s, entry.note},
        });
    }
    QJsonObject totals;
    const QMap<QString, std::int64_t> sums = totalsByCurrency(shown);
    // One member per currency; with no entries "totals" is an empty object.
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        totals.insert(it.key(), units(it.value()));
    }
    return QJsonDocument(QJsonObject{{u"entries"_s, entries}, {u"totals"_s, totals}})
        .toJson(QJsonDocument::Indented);
}

} // namespace vesk::cli
