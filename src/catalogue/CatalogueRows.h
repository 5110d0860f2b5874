#pragma once

#include "Catalogue.h"
#include "ServiceRow.h"

#include <QString>
#include <string_view>
#include <vector>

// The rows of each family, in the order their menus list them. Used to assemble the catalogue.
namespace vesk::catalogue_rows {

std::vector<ServiceRow> designRows();
std::vector<ServiceRow> spatialPlanRows();
std::vector<ServiceRow> supervisionRows();
std::vector<ServiceRow> consultingRows();

// A family's table of entries, each made into its row in the table's order.
template <typename Entries, typename RowOf>
std::vector<ServiceRow> rowsOf(const Entries& entries, RowOf rowOf) {
    std::vector<ServiceRow> rows;
    rows.reserve(entries.size());
    for (const auto& entry : entries) {
        rows.push_back(rowOf(entry));
    }
    return rows;
}

// The tables hold UTF-16 literals so that their joins can be checked at compile time. A text
// refers to its literal, which lives as long as the program, and counts no references: the
// sessions of a batch copy these texts on every thread at once.
inline QString text(std::u16string_view literal) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(literal.data()),
                                static_cast<qsizetype>(literal.size()));
}

} // namespace vesk::catalogue_rows
