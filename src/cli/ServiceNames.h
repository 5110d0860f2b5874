#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vesk {
struct ServiceRow;
}

// The names by which the command line reaches the catalogue's rows.
namespace vesk::cli {

// Every design, study, plan and consulting code, each once, in menu order.
QStringList serviceCodes();

// The row --service names: the first design, study, plan or consulting row of the code, or
// none. Looked up in a table made once, as every batch row asks.
const ServiceRow* serviceRowOfCode(const QString& code);

// The supervised works of options optNdz(0..14): the fourteen kinds, then "NEinst".
QStringList supervisionKinds();

// The option index of a kind, or -1.
int supervisionIndexOf(QStringView kind);

// A row's menu entry as --entry takes it: menus and caption without "&", joined by "/":
// "Arhitekti/Projekti zgrada".
QString plainEntry(const ServiceRow& row);

} // namespace vesk::cli
