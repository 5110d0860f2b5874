#include "RegisterConnection.h"

#include <QDateTime>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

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
    // In WAL mode NORMAL keeps the file whole through a crash and waits for the disk only
    // at checkpoints: a document's entry costs a write, not a flush of the disk.
    if (!query.exec(u"PRAGMA journal_mode = WAL"_s) ||
        !query.exec(u"PRAGMA synchronous = NORMAL"_s)) {
        return failed(query.lastError(), why);
    }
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
