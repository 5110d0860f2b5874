#pragma once

#include "DocumentContext.h"
#include "DocumentState.h"
#include "engine/CalcState.h"

#include <QString>
#include <optional>

// The report commands of the toolbar: store (button 13, menu "Po&hrana") and view
// (button 14, menu "U&vid"). The caller marks the pressed button on the boxes while a
// command runs, as for every toolbar command.
namespace vesk {

// The folder of the reports under the program folder.
QString reportFolder(const QString& programFolder);

// The store command: with a chosen amount, makes sure "Ispisi" exists and writes the report.
// Returns the path written; nothing when there was nothing to store, or the write failed
// (its box shown, any earlier file intact).
std::optional<QString> storeReport(DocumentContext& context, const CalcState& state,
                                   DocumentState& documents);

// Writes the report of the calculation on display into "Ispisi", named after the job (safe
// for a file name and cut to the file system's longest name), asking before it replaces a
// file of that name (closing that question writes nothing); remembers it as the last
// document and says where it went in the status line.
std::optional<QString> writeCalculationReport(DocumentContext& context, const CalcState& state,
                                              DocumentState& documents);

// Opens the document written last with the user's default program and forgets it; with
// none remembered, the file-missing message under button 14. A document that cannot be
// opened is not forgotten, and the box under button 14 says why. True when it opened.
bool viewReport(DocumentContext& context, DocumentState& documents);

} // namespace vesk
