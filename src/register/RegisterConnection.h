#pragma once

#include <QSqlDatabase>
#include <QString>

// Opening the register's SQLite file: the connection with its busy timeout, the check that
// the file is a sound database, and moving a damaged one aside.
namespace vesk {

// How long a write waits for another process's transaction before it gives up.
inline constexpr int kRegisterBusyMilliseconds = 10000;

enum class FileHealth { Sound, Damaged, Unusable };

// A connection of its own name on `path`; open() is still to be called.
QSqlDatabase registerConnection(const QString& path, const QString& name);

// Opens the connection in WAL mode and checks the file; `why` gets the driver's words when
// it is not sound.
FileHealth openChecked(QSqlDatabase& database, QString& why);

// Renames the file, with its write-ahead log and shared memory, to "<name>.ostecen-<time>";
// returns the new name of the file, empty when it could not be moved.
QString moveAside(const QString& path);

} // namespace vesk
