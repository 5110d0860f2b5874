/*
 * Maps between the names typed on the command line and the rows of the catalogue, in both
 * directions.
 */
#include "ServiceNames.h"

#include "catalogue/Catalogue.h"
#include "engine/CalcState.h"

#include <QHash>

namespace vesk::cli {

QStringList serviceCodes() {
    QStringList codes;
    for (const ServiceRow& row : catalogueRows()) {
        // Several rows may share a code; the first one fixes its place in the list.
        if (row.family != ServiceFamily::Supervision && !codes.contains(row.code)) {
            codes.append(row.code);
        }
    }
    return codes;
}

const ServiceRow* serviceRowOfCode(const QString& code) {
    static const QHash<QString, const ServiceRow*> kRows = [] {
        QHash<QString, const ServiceRow*> rows;
        for (const QString& known : serviceCodes()) {
            // The table keeps bare pointers for the life of the process, so the catalogue's rows
            // must stay where they are.
            rows.insert(known, firstRowWithCode(known));
        }
        return rows;
    }();
    return kRows.value(code, nullptr);
}

QStringList supervisionKinds() {
    QStringList kinds;
    for (int i = 0; i < kSupervisionKinds; ++i) {
        if (const ServiceRow* row = supervisionRow(i)) {
            kinds.append(row->code);
        }
    }
    return kinds;
}

int supervisionIndexOf(QStringView kind) {
    const ServiceRow* row = supervisionRowWithCode(kind);
    return row != nullptr ? row->supervisionIndex : -1;
}

QString plainEntry(const ServiceRow& row) {
    QString path = (row.menuPath + QStringList{row.menuCaption}).join(u'/');
    // Removed after joining, so it clears the menus and the caption alike: "&Arhitekti" and
    // "Projekti &zgrada" give "Arhitekti/Projekti zgrada".
    path.remove(u'&');
    return path;
}

} // namespace vesk::cli
