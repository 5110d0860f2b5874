/*
 * Translates statuses and document kinds between their enum values, stored codes and displayed
 * names, and writes cents as text. Two constant tables hold the translations, and the lookups in
 * both directions search them through findRow, except statusOfName, which has to fold the names
 * first. Turning an enum value into text takes its row for granted, while turning text into an
 * enum value may find none and returns an empty optional.
 */
#include "RegisterEntry.h"

#include "text/SearchFolding.h"

#include <array>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

struct StatusRow {
    OfferStatus status;
    QString code;
    QString name;
};

// Each OfferStatus needs a row, since statusName and statusCode dereference what findRow returns.
// The order of the rows is also the order allStatuses gives.
const std::array<StatusRow, kStatusCount>& statusRows() {
    static const std::array<StatusRow, kStatusCount> kRows{{
        {OfferStatus::InProgress, u"izrada"_s, u"u izradi"_s},
        {OfferStatus::Sent, u"poslana"_s, u"poslana"_s},
        {OfferStatus::Accepted, u"prihvacena"_s, u"prihvaćena"_s},
        {OfferStatus::Rejected, u"odbijena"_s, u"odbijena"_s},
        {OfferStatus::Expired, u"istekla"_s, u"istekla"_s},
    }};
    return kRows;
}

struct KindRow {
    DocumentKind kind;
    QString code;
    QString name;
};

// Here too each DocumentKind needs its row: kindCode and kindName dereference the result
// unchecked.
const std::array<KindRow, 4>& kindRows() {
    static const std::array<KindRow, 4> kRows{{
        {DocumentKind::Report, u"izvjestaj"_s, u"izvještaj"_s},
        {DocumentKind::Offer, u"ponuda"_s, u"ponuda"_s},
        {DocumentKind::Pdf, u"pdf"_s, u"PDF"_s},
        {DocumentKind::Calculation, u"izracun"_s, u"izračun"_s},
    }};
    return kRows;
}

// The row whose `field` holds `value`; none when no row does.
template <typename Rows, typename Row, typename Field>
const Row* findRow(const Rows& rows, Field Row::*field, const Field& value) {
    for (const Row& row : rows) {
        if (row.*field == value) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

QString statusName(OfferStatus status) {
    return findRow(statusRows(), &StatusRow::status, status)->name;
}

std::optional<OfferStatus> statusOfName(const QString& typed) {
    const QString folded = foldForSearch(typed.simplified());
    for (const StatusRow& row : statusRows()) {
        // Either form is accepted: "u izradi" matches by name and "izrada" by code. The code is
        // compared as it stands, so codes have to be written already folded.
        if (folded == foldForSearch(row.name) || folded == row.code) {
            return row.status;
        }
    }
    return std::nullopt;
}

QList<OfferStatus> allStatuses() {
    QList<OfferStatus> statuses;
    for (const StatusRow& row : statusRows()) {
        statuses.append(row.status);
    }
    return statuses;
}

QString statusCode(OfferStatus status) {
    return findRow(statusRows(), &StatusRow::status, status)->code;
}

std::optional<OfferStatus> statusOfCode(const QString& code) {
    // An exact comparison, unlike statusOfName: stored codes are matched without folding.
    const StatusRow* row = findRow(statusRows(), &StatusRow::code, code);
    return row != nullptr ? std::optional(row->status) : std::nullopt;
}

QString kindCode(DocumentKind kind) {
    return findRow(kindRows(), &KindRow::kind, kind)->code;
}

std::optional<DocumentKind> kindOfCode(const QString& code) {
    const KindRow* row = findRow(kindRows(), &KindRow::code, code);
    return row != nullptr ? std::optional(row->kind) : std::nullopt;
}

QString kindName(DocumentKind kind) {
    return findRow(kindRows(), &KindRow::kind, kind)->name;
}

QString centsText(std::int64_t cents) {
    const bool negative = cents < 0;
    // Negated as unsigned because the lowest int64 has no positive counterpart, and negating it
    // signed would overflow.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    QString whole = QString::number(magnitude / 100);
    // Works from the right, so earlier insertions don't shift later positions: "1234567" gets a
    // dot at 4, then at 1, giving "1.234.567". Stopping at 0 keeps "123" from becoming ".123".
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) {
        whole.insert(at, u'.');
    }
    // Padded so that 5 cents read "0,05" and not "0,5". The sign is added separately, as the whole
    // part of -5 cents is a plain 0.
    const QString fraction = QString::number(magnitude % 100).rightJustified(2, u'0');
    return (negative ? u"-"_s : QString()) + whole + u',' + fraction;
}

} // namespace vesk
