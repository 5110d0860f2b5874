#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// One entry of the register of offers: a document Vesk wrote (a stored report, an offer, a
// PDF, a saved calculation) with the figures it carries. Amounts are in cents of `currency`.
namespace vesk {

enum class DocumentKind { Report, Offer, Pdf, Calculation };

// Where an offer stands; every entry starts in the first, closing an offer sends it.
enum class OfferStatus { InProgress, Sent, Accepted, Rejected, Expired };

struct RegisteredService {
    QString code;  // "Avisoko"
    QString title; // the service's heading

    bool operator==(const RegisteredService&) const = default;
};

// What a document brings to the register when it is written.
struct DocumentRecord {
    QString document; // the key: the file written, for an offer its text file
    DocumentKind kind = DocumentKind::Report;
    QString offerNumber; // "3"; empty for a document that is no offer
    QDate date;
    QString jobName;
    QList<RegisteredService> services;
    double value = 0.0; // the value the fee was computed from, whole units
    QString valueCurrency;
    std::int64_t chosenCents = 0;
    std::int64_t vatCents = 0;
    std::int64_t totalCents = 0;
    QString currency;  // "kn", "€"
    QStringList files; // added to those the entry already names
    // A step of the offer's life the writing itself takes (closing sends it); none keeps it.
    std::optional<OfferStatus> status;

    bool operator==(const DocumentRecord&) const = default;
};

struct RegisterEntry {
    std::int64_t id = 0; // the number `register --set-status` takes
    DocumentRecord record;
    OfferStatus status = OfferStatus::InProgress;
    QString note;

    bool operator==(const RegisterEntry&) const = default;
};

// "u izradi", "poslana", "prihvaćena", "odbijena", "istekla".
QString statusName(OfferStatus status);
// The status a user typed: its name, case and diacritics aside ("prihvacena"); none for
// another text.
std::optional<OfferStatus> statusOfName(const QString& typed);
inline constexpr int kStatusCount = 5;
QList<OfferStatus> allStatuses();

// The code the database stores ("izrada", "poslana", ...) and back.
QString statusCode(OfferStatus status);
std::optional<OfferStatus> statusOfCode(const QString& code);

QString kindCode(DocumentKind kind);
std::optional<DocumentKind> kindOfCode(const QString& code);
// "izvještaj", "ponuda", "PDF", "izračun".
QString kindName(DocumentKind kind);

// Cents in the documents' form, "1.234,56".
QString centsText(std::int64_t cents);

} // namespace vesk
