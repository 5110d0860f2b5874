/*
 * Builds the whole CSV text in memory: a heading line, then one line for each entry in the order
 * given. The headings and the values are two separate lists matched by position alone, so a column
 * added to one must go to the same place in the other. Both pass through line(), the one place
 * where fields are quoted and joined.
 */
#include "RegisterCsv.h"

#include <QStringList>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Quotes inside are doubled before the text is wrapped, so a"b becomes "a""b". Unquoted, a ';' or
// a line break in a note would split the entry.
QString field(const QString& text) {
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r')) {
        return text;
    }
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

// Only the grouping dots go: 123456 cents arrive as "1.234,56" and leave as "1234,56".
QString amount(std::int64_t cents) {
    return centsText(cents).remove(u'.');
}

QString services(const RegisterEntry& entry) {
    QStringList codes;
    for (const RegisteredService& service : entry.record.services) {
        codes.append(service.code);
    }
    return codes.join(u", "_s);
}

QString line(const QStringList& fields) {
    QStringList quoted;
    for (const QString& text : fields) {
        quoted.append(field(text));
    }
    return quoted.join(u';') + u"\r\n"_s;
}

} // namespace

QByteArray registerCsv(const QList<RegisterEntry>& entries) {
    QString text = line({u"Br."_s, u"Datum"_s, u"Vrsta"_s, u"Ponuda"_s, u"Posao"_s, u"Usluge"_s,
                         u"Vrijednost"_s, u"Valuta vrijednosti"_s, u"Iznos"_s, u"PDV"_s,
                         u"Ukupno"_s, u"Valuta"_s, u"Status"_s, u"Napomena"_s, u"Datoteke"_s});
    for (const RegisterEntry& entry : entries) {
        const DocumentRecord& record = entry.record;
        text += line({QString::number(entry.id), record.date.toString(Qt::ISODate),
                      kindName(record.kind), record.offerNumber, record.jobName, services(entry),
                      QString::number(record.value, 'f', 0), record.valueCurrency,
                      amount(record.chosenCents), amount(record.vatCents),
                      amount(record.totalCents), record.currency, statusName(entry.status),
                      entry.note, record.files.join(u", "_s)});
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace vesk
