/*
 * Joins the four families' rows into one list, built on first use, and answers lookups by scanning
 * it from the start. Where several rows match, the earliest wins, so the order of the families and
 * of their tables decides the result. The pointers and the span handed out refer to that one list
 * and stay valid because it is never changed after it is built.
 */
#include "Catalogue.h"

#include "CatalogueRows.h"

#include <algorithm>
#include <vector>

namespace vesk {
namespace {

const std::vector<ServiceRow>& allRows() {
    static const std::vector<ServiceRow> kRows = [] {
        std::vector<ServiceRow> all;
        for (auto&& family :
             {catalogue_rows::designRows(), catalogue_rows::spatialPlanRows(),
              catalogue_rows::supervisionRows(), catalogue_rows::consultingRows()}) {
            all.insert(all.end(), family.begin(), family.end());
        }
        return all;
    }();
    return kRows;
}

// Joins first and strips "&" afterwards, so the marks vanish from menus, submenus and caption
// alike.
QString plainPathOf(const ServiceRow& row) {
    QString path = (row.menuPath + QStringList{row.menuCaption}).join(u'/');
    path.remove(u'&');
    return path;
}

template <typename Predicate> const ServiceRow* firstRow(Predicate matches) {
    const auto& rows = allRows();
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

std::span<const ServiceRow> catalogueRows() {
    return allRows();
}

const ServiceRow* findMenuEntry(const QStringList& menuPath, QStringView caption) {
    return firstRow([&](const ServiceRow& row) {
        return row.menuPath == menuPath && row.menuCaption == caption;
    });
}

const ServiceRow* findMenuEntryPlain(QStringView path) {
    return firstRow([&](const ServiceRow& row) { return plainPathOf(row) == path; });
}

// The family is tested along with the index, so an index held by a row of another family cannot
// match.
const ServiceRow* supervisionRow(int index) {
    if (index < 0) {
        return nullptr;
    }
    return firstRow([&](const ServiceRow& row) {
        return row.family == ServiceFamily::Supervision && row.supervisionIndex == index;
    });
}

const ServiceRow* supervisionRowWithCode(QStringView code) {
    return firstRow([&](const ServiceRow& row) {
        return row.family == ServiceFamily::Supervision && row.code == code;
    });
}

// Codes repeat: "Einst" stands on six design rows, and this gives the first, "Projekti
// elektroenergetike".
const ServiceRow* firstRowWithCode(QStringView code) {
    return firstRow([&](const ServiceRow& row) {
        return row.family != ServiceFamily::Supervision && row.code == code;
    });
}

PricingKind pricingKindOf(const ServiceRow& row) {
    return row.pricing;
}

} // namespace vesk
