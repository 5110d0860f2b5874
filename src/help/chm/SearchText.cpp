#include "SearchText.h"

#include <algorithm>

namespace vesk::chm {
namespace {

bool isWordChar(QChar c) {
    // Marks count so that a letter followed by a combining accent does not split its word, and
    // surrogates so that letters outside the 16-bit range do not.
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate();
}

// Calls visit(start, length) for every word of the text.
template <typename Visit> void forEachWord(QStringView text, Visit visit) {
    // For "a, bc" the calls are visit(0, 1) and visit(3, 2). Separators at the end leave start
    // equal to at, so no empty word is reported.
    qsizetype at = 0;
    while (at < text.size()) {
        while (at < text.size() && !isWordChar(text[at]))
            ++at;
        const qsizetype start = at;
        while (at < text.size() && isWordChar(text[at]))
            ++at;
        if (at > start)
            visit(start, at - start);
    }
}

} // namespace

QStringList searchTerms(QStringView query) {
    const QString folded = foldForSearch(query);
    QStringList terms;
    forEachWord(folded, [&](qsizetype start, qsizetype length) {
        const QString term = folded.sliced(start, length);
        // Compared after folding, so "Šećer secer" gives the single term "secer".
        if (!terms.contains(term))
            terms.append(term);
    });
    return terms;
}

namespace {

// The text's span of the folded units [start, start + length).
TextSpan originalSpan(const FoldedText& folded, qsizetype textSize, qsizetype start,
                      qsizetype length) {
    const qsizetype end = start + length;
    const qsizetype from = folded.origins[start];
    return TextSpan{from, (end < folded.origins.size() ? folded.origins[end] : textSize) - from};
}

} // namespace

QList<TextSpan> termSpans(QStringView text, const QStringList& terms) {
    const FoldedText folded = foldWithOrigins(text);
    QList<TextSpan> spans;
    forEachWord(folded.text, [&](qsizetype start, qsizetype length) {
        const QStringView word = QStringView(folded.text).sliced(start, length);
        for (const QString& term : terms) {
            if (word.startsWith(term)) {
                spans.append(originalSpan(folded, text.size(), start, length));
                break;
            }
        }
    });
    return spans;
}

std::optional<TextSpan> findFolded(QStringView text, QStringView needle, qsizetype from,
                                   bool backward) {
    const QString foldedNeedle = foldForSearch(needle);
    const FoldedText folded = foldWithOrigins(text);
    if (foldedNeedle.isEmpty())
        return std::nullopt;
    // The first folded unit that comes from `from` or after it.
    const qsizetype at = std::lower_bound(folded.origins.begin(), folded.origins.end(), from) -
                         folded.origins.begin();
    qsizetype found = -1;
    if (!backward)
        found = folded.text.indexOf(foldedNeedle, at);
    else if (at > 0)
        found = folded.text.lastIndexOf(foldedNeedle, at - 1);
    if (found < 0)
        return std::nullopt;
    return originalSpan(folded, text.size(), found, foldedNeedle.size());
}

int wordsStartingWith(QStringView foldedText, QStringView term) {
    // A term is made of word characters: where it stands at a word's start, that word starts
    // with it. indexOf runs over the text far faster than a walk from word to word.
    int count = 0;
    if (term.isEmpty())
        return count;
    for (qsizetype at = foldedText.indexOf(term); at >= 0;
         at = foldedText.indexOf(term, at + term.size())) {
        if (at == 0 || !isWordChar(foldedText[at - 1]))
            ++count;
    }
    return count;
}

QList<int> termCounts(QStringView foldedText, const QStringList& terms) {
    QList<int> counts;
    counts.reserve(terms.size());
    for (const QString& term : terms)
        counts.append(wordsStartingWith(foldedText, term));
    return counts;
}

} // namespace vesk::chm
