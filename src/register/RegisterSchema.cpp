#include "RegisterSchema.h"

#include "RegisterCodec.h"
#include "RegisterFilter.h"

#include <QSqlQuery>
#include <QStringList>
#include <array>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Step N takes version N - 1 to version N.
const std::array<QStringList, kRegisterSchema>& steps() {
    static const std::array<QStringList, kRegisterSchema> kSteps{{
        {
            u"CREATE TABLE entries ("
            u" id INTEGER PRIMARY KEY,"
            u" document TEXT NOT NULL UNIQUE,"
            u" kind TEXT NOT NULL,"
            u" offer_number TEXT NOT NULL DEFAULT '',"
            u" date TEXT NOT NULL,"
            u" job_name TEXT NOT NULL DEFAULT '',"
            u" services TEXT NOT NULL DEFAULT '[]',"
            u" value REAL NOT NULL DEFAULT 0,"
            u" value_currency TEXT NOT NULL DEFAULT '',"
            u" chosen_cents INTEGER NOT NULL DEFAULT 0,"
            u" vat_cents INTEGER NOT NULL DEFAULT 0,"
            u" total_cents INTEGER NOT NULL DEFAULT 0,"
            u" currency TEXT NOT NULL DEFAULT '',"
            u" files TEXT NOT NULL DEFAULT '[]',"
            u" status TEXT NOT NULL DEFAULT 'izrada')"_s,
        },
        // The note, and the dates the window filters by.
        {
            u"ALTER TABLE entries ADD COLUMN note TEXT NOT NULL DEFAULT ''"_s,
            u"CREATE INDEX entries_by_date ON entries(date)"_s,
        },
        // What a search looks in, folded once when an entry is written (filled below for the
        // entries there are).
        {
            u"ALTER TABLE entries ADD COLUMN search_text TEXT NOT NULL DEFAULT ''"_s,
        },
        // A search reads the dates and the search texts from the index alone, in the order the
        // entries are listed, and goes to the table only for the entries it keeps.
        {
            u"DROP INDEX IF EXISTS entries_by_date"_s,
            u"CREATE INDEX entries_by_date_search ON entries(date, id, search_text)"_s,
        },
    }};
    return kSteps;
}

// The folded search text of every entry, as version 3 keeps it.
bool foldSearchTexts(QSqlDatabase& database) {
    QSqlQuery rows(database);
    if (!rows.exec(u"SELECT id, job_name, services, note FROM entries"_s)) {
        return false;
    }
    QSqlQuery update(database);
    update.prepare(u"UPDATE entries SET search_text = ? WHERE id = ?"_s);
    while (rows.next()) {
        RegisterEntry entry;
        entry.record.jobName = rows.value(1).toString();
        entry.record.services = servicesOfColumn(rows.value(2).toString());
        entry.note = rows.value(3).toString();
        update.addBindValue(foldedSearchText(entry));
        update.addBindValue(rows.value(0));
        if (!update.exec()) {
            return false;
        }
    }
    return true;
}

bool run(QSqlDatabase& database, const QString& statement) {
    QSqlQuery query(database);
    return query.exec(statement);
}

bool runStep(QSqlDatabase& database, int version) {
    if (!run(database, u"BEGIN IMMEDIATE"_s)) {
        return false;
    }
    // Another process may have taken the same step while this one waited for the lock.
    if (registerSchemaVersion(database) >= version) {
        return run(database, u"COMMIT"_s);
    }
    for (const QString& statement : steps().at(static_cast<size_t>(version - 1))) {
        if (!run(database, statement)) {
            run(database, u"ROLLBACK"_s);
            return false;
        }
    }
    if ((version == 3 && !foldSearchTexts(database)) ||
        !run(database, u"PRAGMA user_version = %1"_s.arg(version)) || !run(database, u"COMMIT"_s)) {
        run(database, u"ROLLBACK"_s);
        return false;
    }
    return true;
}

} // namespace

int registerSchemaVersion(QSqlDatabase& database) {
    QSqlQuery query(database);
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next()) {
        return -1;
    }
    return query.value(0).toInt();
}

bool migrateRegister(QSqlDatabase& database, int target) {
    const int version = registerSchemaVersion(database);
    if (version < 0 || version > kRegisterSchema) {
        return false;
    }
    for (int next = version + 1; next <= target; ++next) {
        if (!runStep(database, next)) {
            return false;
        }
    }
    return true;
}

} // namespace vesk
