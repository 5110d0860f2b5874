#include "SearchText.h"

namespace vesk::chm {
namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate();
}

// Calls visit(start, length) for every word of the text.
template <typename Visit> void forEachWord(QStringView text, Visit visit) {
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
        if (!terms.contains(term))
            terms.append(term);
    });
    return terms;
}

QList<TextSpan> termSpans(QStringView text, const QStringList& terms) {
    const QString folded = foldForSearch(text);
    QList<TextSpan> spans;
    forEachWord(folded, [&](qsizetype start, qsizetype length) {
        const QStringView word = QStringView(folded).sliced(start, length);
        for (const QString& term : terms) {
            if (word.startsWith(term)) {
                spans.append(TextSpan{start, length});
                break;
            }
        }
    });
    return spans;
}

QList<int> termCounts(QStringView foldedText, const QStringList& terms) {
    QList<int> counts(terms.size(), 0);
    forEachWord(foldedText, [&](qsizetype start, qsizetype length) {
        const QStringView word = foldedText.sliced(start, length);
        for (qsizetype i = 0; i < terms.size(); ++i) {
            if (word.startsWith(terms[i]))
                ++counts[i];
        }
    });
    return counts;
}

} // namespace vesk::chm
