#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// Comma-separated values as spreadsheets write them: fields separated by ",", a field in
// double quotes may hold commas, line breaks and doubled quotes, records end with LF or CR LF.
namespace vesk::cli {

struct CsvRecord {
    QStringList fields;
    bool malformed = false; // a quote left open at the end of the text
};

// Every record of the text; a byte-order mark at its start is skipped.
std::vector<CsvRecord> readCsv(QStringView text);

// One record, its fields quoted where they must be, ended by LF.
QString csvLine(const QStringList& fields);

} // namespace vesk::cli
