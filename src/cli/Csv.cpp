#include "Csv.h"

namespace vesk::cli {

namespace {

constexpr QChar kQuote = u'"';

} // namespace

std::vector<CsvRecord> readCsv(QStringView text) {
    if (text.startsWith(QChar(0xFEFF))) {
        text = text.mid(1);
    }
    std::vector<CsvRecord> records;
    CsvRecord record;
    QString field;
    bool quoted = false;
    bool atRecordStart = true;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != kQuote) {
                field.append(c);
            } else if (i + 1 < n && text[i + 1] == kQuote) {
                field.append(kQuote);
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        atRecordStart = false;
        if (c == kQuote) {
            quoted = true;
        } else if (c == u',') {
            record.fields.append(field);
            field.clear();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
                ++i;
            }
            record.fields.append(field);
            field.clear();
            records.push_back(std::move(record));
            record = CsvRecord();
            atRecordStart = true;
        } else {
            field.append(c);
        }
    }
    if (!atRecordStart || quoted) {
        record.fields.append(field);
        record.malformed = quoted;
        records.push_back(std::move(record));
    }
    return records;
}

QString csvLine(const QStringList& fields) {
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line.append(u',');
        }
        const QString& field = fields[i];
        const bool mustQuote = field.contains(u',') || field.contains(kQuote) ||
                               field.contains(u'\n') || field.contains(u'\r');
        if (!mustQuote) {
            line.append(field);
            continue;
        }
        line.append(kQuote);
        line.append(QString(field).replace(kQuote, QStringLiteral("\"\"")));
        line.append(kQuote);
    }
    line.append(u'\n');
    return line;
}

} // namespace vesk::cli
