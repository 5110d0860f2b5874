#include "Catalogue.h"

#include "CatalogueRows.h"

#include <algorithm>
#include <vector>

namespace vesk {
namespace {

const std::vector<ServiceSpec>& allRows() {
    static const std::vector<ServiceSpec> kRows = [] {
        std::vector<ServiceSpec> all;
        for (auto&& family :
             {catalogue_rows::designRows(), catalogue_rows::spatialPlanRows(),
              catalogue_rows::supervisionRows(), catalogue_rows::consultingRows()}) {
            all.insert(all.end(), family.begin(), family.end());
        }
        return all;
    }();
    return kRows;
}

QString plainPathOf(const ServiceSpec& row) {
    QString path = (row.menuPath + QStringList{row.menuCaption}).join(u'/');
    path.remove(u'&');
    return path;
}

template <typename Predicate> const ServiceSpec* firstRow(Predicate matches) {
    const auto& rows = allRows();
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

std::span<const ServiceSpec> catalogueRows() {
    return allRows();
}

const ServiceSpec* findMenuEntry(const QStringList& menuPath, QStringView caption) {
    return firstRow([&](const ServiceSpec& row) {
        return row.menuPath == menuPath && row.menuCaption == caption;
    });
}

const ServiceSpec* findMenuEntryPlain(QStringView path) {
    return firstRow([&](const ServiceSpec& row) { return plainPathOf(row) == path; });
}

const ServiceSpec* supervisionRow(int index) {
    if (index < 0) {
        return nullptr;
    }
    return firstRow([&](const ServiceSpec& row) {
        return row.family == ServiceFamily::Supervision && row.supervisionIndex == index;
    });
}

const ServiceSpec* firstRowWithCode(QStringView code) {
    return firstRow([&](const ServiceSpec& row) {
        return row.family != ServiceFamily::Supervision && row.code == code;
    });
}

} // namespace vesk
