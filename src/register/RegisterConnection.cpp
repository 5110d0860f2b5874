#include "RegisterConnection.h"

#include <QDateTime>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// SQLite's result codes for a file that is no database, or a damaged one.
bool isDamage(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return code == u"26"_s || code == u"11"_s;
}

FileHealth failed(const QSqlError& error, QString& why) {
    why = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return isDamage(error) ? FileHealth::Damaged : FileHealth::Unusable;
}

// Closing the last connection then leaves the write-ahead log for the next opening to fold
// in, instead of copying it into the file and flushing both to the disk. Qt's driver shares
// the system's SQLite with us, so its handle is ours to configure.
bool keepLogAtClose(const QSqlDatabase& database) {
    const QVariant handle = database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return false;
    }
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    return connection != nullptr &&
           sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) ==
               SQLITE_OK;
}

} // namespace

QSqlDatabase registerConnection(const QString& path, const QString& name) {
    QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
    database.setDatabaseName(path);
    database.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(kRegisterBusyMilliseconds));
    return database;
}

FileHealth openChecked(QSqlDatabase& database, QString& why) {
    if (!database.isValid()) {
        why = u"nema upravljačkog programa SQLite za Qt (libqt6sql6-sqlite)"_s;
        return FileHealth::Unusable;
    }
    if (!database.open()) {
        return failed(database.lastError(), why);
    }
    QSqlQuery query(database);
    if (!query.exec(u"PRAGMA quick_check"_s)) {
        return failed(query.lastError(), why);
    }
    if (!query.next() || query.value(0).toString() != u"ok"_s) {
        why = query.value(0).toString();
        return FileHealth::Damaged;
    }
    query.finish();
    // In WAL mode FULL flushes the log at every commit, so an entry is on the disk when its
    // commit returns: one flush a document, and none left for the close.
    if (!query.exec(u"PRAGMA journal_mode = WAL"_s) ||
        !query.exec(u"PRAGMA synchronous = FULL"_s)) {
        return failed(query.lastError(), why);
    }
    keepLogAtClose(database);
    return FileHealth::Sound;
}

QString moveAside(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString target = path + u".ostecen-"_s + stamp;
    for (int n = 2; QFile::exists(target); ++n) {
        target = path + u".ostecen-"_s + stamp + u'-' + QString::number(n);
    }
    if (!QFile::rename(path, target)) {
        return {};
    }
    for (const QString& companion : {u"-wal"_s, u"-shm"_s}) {
        if (QFile::exists(path + companion)) {
            QFile::rename(path + companion, target + companion);
        }
    }
    return target;
}

} // namespace vesk
