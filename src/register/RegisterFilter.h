#pragma once

#include "RegisterEntry.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// Which entries of the register are shown: one status, a range of dates (both ends
// included) and a search over the job's name, the services and the note, in which case and
// diacritics do not count and every word typed must appear.
namespace vesk {

struct RegisterFilter {
    std::optional<OfferStatus> status;
    std::optional<QDate> from;
    std::optional<QDate> to;
    QString search;
};

// The filter made ready for many entries: the search's words folded once.
class EntryMatcher {
public:
    explicit EntryMatcher(const RegisterFilter& filter);

    // `folded` is searchText(entry) folded, when the caller keeps it; else it is made here.
    bool matches(const RegisterEntry& entry, const QString* folded = nullptr) const;

private:
    RegisterFilter m_filter;
    QStringList m_words;
};

// What the search looks in: the job's name, the services' codes and titles, the note.
QString searchText(const RegisterEntry& entry);
// The same folded, as the register keeps it beside each entry.
QString foldedSearchText(const RegisterEntry& entry);
// The search's words, folded.
QStringList searchWords(const QString& search);

QList<RegisterEntry> filtered(const QList<RegisterEntry>& entries, const RegisterFilter& filter);

// The totals of the entries, in cents, for each currency.
QMap<QString, std::int64_t> totalsByCurrency(const QList<RegisterEntry>& entries);

} // namespace vesk
