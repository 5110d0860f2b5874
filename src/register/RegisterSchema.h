#pragma once

#include <QSqlDatabase>
#include <QString>

// The register's tables, versioned by SQLite's user_version: each step takes a database of
// the version before it to its own, in one transaction.
namespace vesk {

inline constexpr int kRegisterSchema = 4;

// Brings the database from its version up to `target`; false when a step failed (the
// database is left at the last version reached). A newer database than this program's is
// left as it is and refused.
bool migrateRegister(QSqlDatabase& database, int target = kRegisterSchema);

int registerSchemaVersion(QSqlDatabase& database);

} // namespace vesk
