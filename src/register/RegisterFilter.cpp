/*
 * Decides which entries pass a filter and adds up totals by currency. The typed search and the
 * entry's text go through the same foldForSearch, which is what makes them comparable; a change to
 * searchText also changes what foldedSearchText yields for keeping. EntryMatcher folds the search
 * once, and filtered() then reuses it for each entry.
 */
#include "RegisterFilter.h"

#include "text/SearchFolding.h"

namespace vesk {

EntryMatcher::EntryMatcher(const RegisterFilter& filter)
    : m_filter(filter)
    , m_words(searchWords(filter.search)) {}

QStringList searchWords(const QString& search) {
    return foldForSearch(search).split(u' ', Qt::SkipEmptyParts);
}

QString foldedSearchText(const RegisterEntry& entry) {
    return foldForSearch(searchText(entry));
}

bool EntryMatcher::matches(const RegisterEntry& entry, const QString* folded) const {
    if (m_filter.status && entry.status != *m_filter.status) {
        return false;
    }
    const QDate date = entry.record.date;
    if ((m_filter.from && date < *m_filter.from) || (m_filter.to && date > *m_filter.to)) {
        return false;
    }
    // A blank search leaves no words and so excludes nothing.
    if (m_words.isEmpty()) {
        return true;
    }
    // Folding is the costly part, so it comes after the status and date tests and only when the
    // caller brought no folded text.
    const QString own = folded == nullptr ? foldForSearch(searchText(entry)) : QString();
    const QString& text = folded == nullptr ? own : *folded;
    for (const QString& word : m_words) {
        // Words match as substrings and in any order, so part of a word is enough.
        if (!text.contains(word)) {
            return false;
        }
    }
    return true;
}

QString searchText(const RegisterEntry& entry) {
    QString text = entry.record.jobName;
    for (const RegisteredService& service : entry.record.services) {
        // The spaces keep the end of one part and the start of the next from matching as one word.
        text += u' ' + service.code + u' ' + service.title;
    }
    return text + u' ' + entry.note;
}

QList<RegisterEntry> filtered(const QList<RegisterEntry>& entries, const RegisterFilter& filter) {
    const EntryMatcher matcher(filter);
    QList<RegisterEntry> shown;
    for (const RegisterEntry& entry : entries) {
        if (matcher.matches(entry)) {
            shown.append(entry);
        }
    }
    return shown;
}

QMap<QString, std::int64_t> totalsByCurrency(const QList<RegisterEntry>& entries) {
    QMap<QString, std::int64_t> totals;
    for (const RegisterEntry& entry : entries) {
        // A currency met for the first time starts at zero; entries with no currency add up under
        // the empty key.
        totals[entry.record.currency] += entry.record.totalCents;
    }
    return totals;
}

} // namespace vesk
