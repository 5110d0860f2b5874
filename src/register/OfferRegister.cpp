/*
 * Keeps the register's entries in an SQLite table and reads them back filtered. open() is the way
 * in: it makes the folder, checks the file, puts a damaged one aside, migrates the schema and
 * hands out a store only when the register can be used. A store holds its connection by name and
 * looks it up in Qt's list at each call, so it belongs to the thread that opened it. Writes go
 * through inTransaction(), and record() and recordAll() share upsert(); an empty string means
 * success.
 */
#include "OfferRegister.h"

#include "RegisterCodec.h"
#include "RegisterConnection.h"
#include "RegisterFilter.h"
#include "RegisterSchema.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// entryOfRow() reads these by position, id at 0 to note at 15, so a change of order here must be
// made there too.
const QString kColumns = u"id, document, kind, offer_number, date, job_name, services, value, "
                         u"value_currency, chosen_cents, vat_cents, total_cents, currency, "
                         u"files, status, note"_s;

// Qt replaces a connection when its name is added again, so each store gets its own:
// vesk-register-0, then vesk-register-1.
QString uniqueConnectionName() {
    static QAtomicInt counter;
    return u"vesk-register-%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

// Both arguments are filled in one pass, so a path that itself contains %2 stays as it is.
QString unavailable(const QString& path, const QString& why) {
    return u"Registar ponuda „%1” ne može se koristiti (%2). Dokumenti se i dalje spremaju, "
           u"ali se u registar ne upisuju."_s.arg(QDir::toNativeSeparators(path), why);
}

QString queryFailure(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    const QString why = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return u"Registar ponuda nije zapisan: %1."_s.arg(why);
}

QString noSuchEntry(std::int64_t id) {
    return u"U registru ponuda nema stavke broj %1."_s.arg(id);
}

// A row with an unknown kind or status code is still returned, as a Report or as InProgress.
RegisterEntry entryOfRow(const QSqlQuery& row) {
    RegisterEntry entry;
    entry.id = row.value(0).toLongLong();
    DocumentRecord& record = entry.record;
    record.document = row.value(1).toString();
    record.kind = kindOfCode(row.value(2).toString()).value_or(DocumentKind::Report);
    record.offerNumber = row.value(3).toString();
    record.date = QDate::fromString(row.value(4).toString(), Qt::ISODate);
    record.jobName = row.value(5).toString();
    record.services = servicesOfColumn(row.value(6).toString());
    record.value = row.value(7).toDouble();
    record.valueCurrency = row.value(8).toString();
    record.chosenCents = row.value(9).toLongLong();
    record.vatCents = row.value(10).toLongLong();
    record.totalCents = row.value(11).toLongLong();
    record.currency = row.value(12).toString();
    record.files = filesOfColumn(row.value(13).toString());
    entry.status = statusOfCode(row.value(14).toString()).value_or(OfferStatus::InProgress);
    entry.note = row.value(15).toString();
    return entry;
}

// SQL's NULL is no text: a column of text holds an empty one.
QString notNull(const QString& text) {
    return text.isNull() ? u""_s : text;
}

// Binds what the INSERT and the UPDATE share, after the statement is prepared. The caller adds
// :search, :status and either :id or :document. `files` comes apart from the record because an
// update stores the joined list.
void bindFigures(QSqlQuery& query, const DocumentRecord& record, const QStringList& files) {
    query.bindValue(u":kind"_s, kindCode(record.kind));
    query.bindValue(u":offer"_s, notNull(record.offerNumber));
    query.bindValue(u":date"_s, record.date.toString(Qt::ISODate));
    query.bindValue(u":job"_s, notNull(record.jobName));
    query.bindValue(u":services"_s, notNull(servicesColumn(record.services)));
    query.bindValue(u":value"_s, record.value);
    query.bindValue(u":valueCurrency"_s, notNull(record.valueCurrency));
    query.bindValue(u":chosen"_s, static_cast<qlonglong>(record.chosenCents));
    query.bindValue(u":vat"_s, static_cast<qlonglong>(record.vatCents));
    query.bindValue(u":total"_s, static_cast<qlonglong>(record.totalCents));
    query.bindValue(u":currency"_s, notNull(record.currency));
    query.bindValue(u":files"_s, notNull(filesColumn(files)));
}

// Keeps the order and adds no file twice: {a, b} with {b, c} gives {a, b, c}.
QStringList joinedFiles(QStringList files, const QStringList& added) {
    for (const QString& file : added) {
        if (!files.contains(file)) {
            files.append(file);
        }
    }
    return files;
}

// Runs `work` between BEGIN IMMEDIATE and COMMIT; an error rolls it back.
template <typename Work> QString inTransaction(QSqlDatabase& database, Work work) {
    QSqlQuery begin(database);
    // IMMEDIATE takes the write lock at once, waiting up to the connection's busy timeout. With a
    // plain BEGIN, upsert() would read first and could fail at its write if another window had
    // written in between.
    if (!begin.exec(u"BEGIN IMMEDIATE"_s)) {
        return queryFailure(begin);
    }
    QString failure = work();
    QSqlQuery end(database);
    if (failure.isEmpty() && !end.exec(u"COMMIT"_s)) {
        failure = queryFailure(end);
    }
    // A failed COMMIT can leave the transaction open, and the next BEGIN on this connection would
    // then fail.
    if (!failure.isEmpty()) {
        end.exec(u"ROLLBACK"_s);
    }
    return failure;
}

} // namespace

OfferRegister::OfferRegister(QString path, QString connection)
    : m_path(std::move(path))
    , m_connection(std::move(connection)) {}

OfferRegister::~OfferRegister() {
    // `false` keeps Qt from opening the file just to close it. The temporary handle is gone before
    // removeDatabase(), which expects none in use.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

QString OfferRegister::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(u"Vesk/registar-ponuda.sqlite"_s);
}

RegisterOpening OfferRegister::open(const QString& path) {
    RegisterOpening opening;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        opening.notice = unavailable(path, u"mapa se ne može stvoriti"_s);
        return opening;
    }
    const QString name = uniqueConnectionName();
    // Declared before `database`, so that on an early return the handle goes first and the store's
    // destructor can then remove the connection.
    std::unique_ptr<OfferRegister> store(new OfferRegister(path, name));
    QSqlDatabase database = registerConnection(path, name);
    QString why;
    FileHealth health = openChecked(database, why);
    if (health == FileHealth::Damaged) {
        // Closed before the file is renamed, so that the second openChecked() opens the path
        // afresh and SQLite makes a new file there.
        database.close();
        const QString moved = moveAside(path);
        if (moved.isEmpty()) {
            opening.notice = unavailable(path, u"oštećen je i ne može se premjestiti"_s);
            return opening;
        }
        opening.notice =
            u"Registar ponuda bio je oštećen; premješten je u „%1”, a novi se "
            u"izrađuje iz spremljenih dokumenata."_s.arg(QDir::toNativeSeparators(moved));
        opening.needsRebuild = true;
        health = openChecked(database, why);
    }
    if (health != FileHealth::Sound) {
        opening.notice = unavailable(path, why);
        return opening;
    }
    // Checked before migrating, so that a register with a newer schema is left as it is.
    if (registerSchemaVersion(database) > kRegisterSchema) {
        opening.notice = unavailable(path, u"izradila ga je novija inačica programa"_s);
        return opening;
    }
    if (!migrateRegister(database)) {
        opening.notice = unavailable(path, database.lastError().text());
        return opening;
    }
    opening.store = std::move(store);
    return opening;
}

QString OfferRegister::record(const DocumentRecord& record) {
    QSqlDatabase database = QSqlDatabase::database(m_connection);
    return inTransaction(database, [&] { return upsert(record); });
}

// The first failure rolls back the records before it too. A document listed twice ends as one row,
// since the second upsert() finds the first one's.
QString OfferRegister::recordAll(const QList<DocumentRecord>& records) {
    QSqlDatabase database = QSqlDatabase::database(m_connection);
    return inTransaction(database, [&] {
        for (const DocumentRecord& record : records) {
            if (QString failure = upsert(record); !failure.isEmpty()) {
                return failure;
            }
        }
        return QString();
    });
}

// Looks the document up, then updates its row or inserts one. It must run inside inTransaction(),
// or another writer could add the same document between the two statements.
QString OfferRegister::upsert(const DocumentRecord& record) {
    QSqlDatabase database = QSqlDatabase::database(m_connection);
    QSqlQuery found(database);
    found.prepare(u"SELECT id, files, note FROM entries WHERE document = ?"_s);
    found.addBindValue(record.document);
    if (!found.exec()) {
        return queryFailure(found);
    }
    QSqlQuery write(database);
    RegisterEntry searched;
    searched.record = record;
    if (found.next()) {
        // The search text is rewritten whole, so the stored note has to go into it again; the
        // record carries none.
        searched.note = found.value(2).toString();
        const QStringList files =
            joinedFiles(filesOfColumn(found.value(1).toString()), record.files);
        write.prepare(u"UPDATE entries SET kind = :kind, offer_number = :offer, date = :date, "
                      u"job_name = :job, services = :services, value = :value, "
                      u"value_currency = :valueCurrency, chosen_cents = :chosen, "
                      u"vat_cents = :vat, total_cents = :total, currency = :currency, "
                      u"files = :files, status = COALESCE(:status, status), "
                      u"search_text = :search WHERE id = :id"_s);
        bindFigures(write, record, files);
        write.bindValue(u":id"_s, found.value(0));
    } else {
        write.prepare(u"INSERT INTO entries (document, kind, offer_number, date, job_name, "
                      u"services, value, value_currency, chosen_cents, vat_cents, total_cents, "
                      u"currency, files, status, search_text) VALUES (:document, :kind, :offer, "
                      u":date, :job, :services, :value, :valueCurrency, :chosen, :vat, :total, "
                      u":currency, :files, COALESCE(:status, 'izrada'), :search)"_s);
        bindFigures(write, record, joinedFiles({}, record.files));
        write.bindValue(u":document"_s, notNull(record.document));
    }
    write.bindValue(u":search"_s, foldedSearchText(searched));
    // No status is bound as NULL, and COALESCE then takes its second value: the row's own status
    // in the UPDATE, 'izrada' in the INSERT.
    write.bindValue(u":status"_s,
                    record.status ? QVariant(statusCode(*record.status)) : QVariant());
    return write.exec() ? QString() : queryFailure(write);
}

// Conditions and values grow side by side, because the placeholders are filled by position. A
// status and two search words give three conditions joined by AND, with three values in the same
// order.
std::optional<QList<RegisterEntry>> OfferRegister::entries(const RegisterFilter& filter) const {
    QStringList conditions;
    QVariantList values;
    if (filter.status) {
        conditions.append(u"status = ?"_s);
        values.append(statusCode(*filter.status));
    }
    if (filter.from) {
        // ISO dates sort as text in the order of the days, 2024-01-31 before 2024-02-01. Both ends
        // of the range are included.
        conditions.append(u"date >= ?"_s);
        values.append(filter.from->toString(Qt::ISODate));
    }
    if (filter.to) {
        conditions.append(u"date <= ?"_s);
        values.append(filter.to->toString(Qt::ISODate));
    }
    for (const QString& word : searchWords(filter.search)) {
        // instr() takes the word literally, where LIKE would read % and _ as wildcards.
        conditions.append(u"instr(search_text, ?) > 0"_s);
        values.append(word);
    }
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.setForwardOnly(true);
    query.prepare(u"SELECT "_s + kColumns + u" FROM entries"_s +
                  (conditions.isEmpty() ? QString() : u" WHERE "_s + conditions.join(u" AND "_s)) +
                  u" ORDER BY date DESC, id DESC"_s);
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        return std::nullopt;
    }
    QList<RegisterEntry> entries;
    while (query.next()) {
        entries.append(entryOfRow(query));
    }
    return entries;
}

std::optional<qsizetype> OfferRegister::count() const {
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (!query.exec(u"SELECT count(*) FROM entries"_s) || !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

QString OfferRegister::setNote(std::int64_t id, const QString& note) {
    QSqlDatabase database = QSqlDatabase::database(m_connection);
    return inTransaction(database, [&] {
        QSqlQuery found(database);
        found.prepare(u"SELECT job_name, services FROM entries WHERE id = ?"_s);
        found.addBindValue(static_cast<qlonglong>(id));
        if (!found.exec()) {
            return queryFailure(found);
        }
        if (!found.next()) {
            return noSuchEntry(id);
        }
        // Gathers the stored job name and services with the new note, so that the search text
        // changes in the same UPDATE as the note.
        RegisterEntry entry;
        entry.record.jobName = found.value(0).toString();
        entry.record.services = servicesOfColumn(found.value(1).toString());
        entry.note = note;
        QSqlQuery write(database);
        write.prepare(u"UPDATE entries SET note = ?, search_text = ? WHERE id = ?"_s);
        write.addBindValue(notNull(note));
        write.addBindValue(foldedSearchText(entry));
        write.addBindValue(static_cast<qlonglong>(id));
        return write.exec() ? QString() : queryFailure(write);
    });
}

QString OfferRegister::setStatus(std::int64_t id, OfferStatus status) {
    QSqlDatabase database = QSqlDatabase::database(m_connection);
    return inTransaction(database, [&] {
        QSqlQuery query(database);
        query.prepare(u"UPDATE entries SET status = ? WHERE id = ?"_s);
        query.addBindValue(statusCode(status));
        query.addBindValue(static_cast<qlonglong>(id));
        if (!query.exec()) {
            return queryFailure(query);
        }
        // SQLite counts a matched row even when its value stays the same, so setting the current
        // status again succeeds; 0 means there is no such id.
        return query.numRowsAffected() == 1 ? QString() : noSuchEntry(id);
    });
}

} // namespace vesk
