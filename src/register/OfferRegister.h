#pragma once

#include "OfferRecorder.h"
#include "RegisterEntry.h"
#include "RegisterFilter.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The register of offers in an SQLite file (Qt SQL's driver): written ahead in WAL mode,
// each entry in a transaction of its own, and waiting for another writer (a second window,
// a batch) instead of failing. The register is an index of the documents, which remain the
// truth: a damaged file is moved aside, never deleted, and made anew to be filled from them.
namespace vesk {

class OfferRegister;

struct RegisterOpening {
    std::unique_ptr<OfferRegister> store; // none when the register cannot be used
    QString notice;                       // for the user; empty when all is well
    bool needsRebuild = false;            // made anew after a damaged one was moved aside
};

class OfferRegister final : public OfferRecorder {
public:
    // Opens the register at `path`, making it and its folder when they do not exist.
    static RegisterOpening open(const QString& path);

    // The register in the user's data folder ("Vesk/registar-ponuda.sqlite").
    static QString defaultPath();

    ~OfferRegister() override;
    OfferRegister(const OfferRegister&) = delete;
    OfferRegister& operator=(const OfferRegister&) = delete;

    QString record(const DocumentRecord& record) override;
    // Every record in one transaction, as a rebuild finds them.
    QString recordAll(const QList<DocumentRecord>& records);

    // The entries the filter lets through (by default every one), the newest first; none
    // when the file cannot be read.
    std::optional<QList<RegisterEntry>> entries(const RegisterFilter& filter = {}) const;
    // How many entries there are.
    std::optional<qsizetype> count() const;

    // Why the entry was not changed, a sentence; empty when it was.
    QString setStatus(std::int64_t id, OfferStatus status);
    QString setNote(std::int64_t id, const QString& note);

    const QString& path() const { return m_path; }

private:
    OfferRegister(QString path, QString connection);
    QString upsert(const DocumentRecord& record);

    QString m_path;
    QString m_connection;
};

} // namespace vesk
