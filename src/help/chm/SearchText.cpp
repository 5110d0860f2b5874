#include "SearchText.h"

#include <algorithm>
#include <array>
#include <memory>

namespace vesk::chm {
namespace {

// Letters whose base Unicode gives no decomposition for.
char16_t strokeBase(char16_t c) {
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
    for (char32_t code = 0; code < 0x10000; ++code) {
        auto c = static_cast<char16_t>(code);
        if (QChar::isSurrogate(code)) {
            (*table)[code] = c;
            continue;
        }
        c = static_cast<char16_t>(QChar::toLower(code));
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
    static const std::unique_ptr<FoldTable> kTable = makeFoldTable();
    return *kTable;
}

// Calls add(unit, origin) for each unit of the folded text; a "j" after a "d" (or
// "đ") is dropped, so "dj" and "đ" fold alike.
template <typename Add> void foldEach(QStringView text, Add add) {
    const FoldTable& table = foldTable();
    char16_t previous = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = table[text[i].unicode()];
        if (!(unit == u'j' && previous == u'd'))
            add(unit, i);
        previous = unit;
    }
}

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

QString foldForSearch(QStringView text) {
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    qsizetype size = 0;
    foldEach(text, [&](char16_t unit, qsizetype) { out[size++] = QChar(unit); });
    folded.truncate(size);
    return folded;
}

FoldedText foldWithOrigins(QStringView text) {
    FoldedText folded;
    folded.text.reserve(text.size());
    folded.origins.reserve(text.size());
    foldEach(text, [&](char16_t unit, qsizetype origin) {
        folded.text.append(QChar(unit));
        folded.origins.append(origin);
    });
    return folded;
}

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
