/*
 * Folds text one UTF-16 unit at a time through a lookup table and matches words by their
 * beginnings. searchTerms, termSpans and termCounts all split text with forEachWord, so queries
 * and pages agree on what a word is. termCounts expects text that foldForSearch has already
 * folded, while the other two fold their own input.
 */
#include "SearchText.h"

#include <array>
#include <memory>

namespace vesk::chm {
namespace {

// Letters whose base Unicode gives no decomposition for.
char16_t strokeBase(char16_t c) {
    // Only small letters are listed because makeFoldTable lower-cases first: Đ arrives as đ and
    // leaves as d.
    switch (c) {
    case u'\u0111': // đ
        return u'd';
    case u'\u0142': // ł
        return u'l';
    case u'\u00f8': // ø
        return u'o';
    case u'\u0127': // ħ
        return u'h';
    default:
        return c;
    }
}

using FoldTable = std::array<char16_t, 0x10000>;

std::unique_ptr<FoldTable> makeFoldTable() {
    auto table = std::make_unique<FoldTable>();
    // The counter is wider than the entries: a char16_t would wrap from 0xFFFF to 0 and the loop
    // would not end.
    for (char32_t code = 0; code < 0x10000; ++code) {
        auto c = static_cast<char16_t>(code);
        // Half of a surrogate pair has no case or base of its own; it maps to itself, so such
        // characters match only exactly.
        if (QChar::isSurrogate(code)) {
            (*table)[code] = c;
            continue;
        }
        c = static_cast<char16_t>(QChar::toLower(code));
        // Š becomes š, which decomposes into s and a combining caron; the first part, s, is kept.
        // Compatibility decompositions such as ligatures are left alone.
        if (QChar::decompositionTag(c) == QChar::Canonical) {
            const QString parts = QChar::decomposition(c);
            if (!parts.isEmpty() && !parts[0].isSurrogate())
                c = static_cast<char16_t>(parts[0].toLower().unicode());
        }
        (*table)[code] = strokeBase(c);
    }
    return table;
}

const FoldTable& foldTable() {
    // The static local is built on the first call, once even when threads race for it, and is only
    // read afterwards.
    static const std::unique_ptr<FoldTable> kTable = makeFoldTable();
    return *kTable;
}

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

QString foldForSearch(QStringView text) {
    const FoldTable& table = foldTable();
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(table[text[i].unicode()]);
    return folded;
}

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

QList<TextSpan> termSpans(QStringView text, const QStringList& terms) {
    const QString folded = foldForSearch(text);
    QList<TextSpan> spans;
    // Folding keeps the length, so positions found in the folded copy hold for the caller's text.
    // The span covers the whole word, not just the part that matched.
    forEachWord(folded, [&](qsizetype start, qsizetype length) {
        const QStringView word = QStringView(folded).sliced(start, length);
        for (const QString& term : terms) {
            if (word.startsWith(term)) {
                spans.append(TextSpan{start, length});
                // One span for a word, even when both "do" and "dozvol" match "dozvola".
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
        // No early exit here, unlike in termSpans: "dozvola" adds one to the count of "do" and one
        // to that of "dozvol".
        for (qsizetype i = 0; i < terms.size(); ++i) {
            if (word.startsWith(terms[i]))
                ++counts[i];
        }
    });
    return counts;
}

} // namespace vesk::chm
