#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The program line of the documents' footers: the version that wrote them and the date.
namespace vesk {

struct ProgramStamp {
    QString version; // major.minor.revision, "1.2.0"
    QDate today;
};

// The date as the documents show it, "dd.mm.yyyy" with the Croatian date separator.
QString documentDate(QDate date);

// "Vesk - program za izračun ...", then "i ovlaštenih inženjera HK,  i. <version>,  dne: <date>".
QStringList programLines(const ProgramStamp& stamp);

} // namespace vesk
