/*
 * Folds text for searching by replacing each UTF-16 unit through a table built once, so that case
 * and diacritics no longer matter. Both public functions run the same loop, foldEach(), and so
 * give the same folded text; one of them also records where each unit came from.
 */
#include "SearchFolding.h"

#include <array>
#include <memory>

namespace vesk {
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
        // Surrogate halves map to themselves, so characters beyond 16 bits pass through unchanged.
        if (QChar::isSurrogate(code)) {
            (*table)[code] = c;
            continue;
        }
        c = static_cast<char16_t>(QChar::toLower(code));
        if (QChar::decompositionTag(c) == QChar::Canonical) {
            const QString parts = QChar::decomposition(c);
            // The first unit of a canonical decomposition is the base letter: "Č" is lowered to
            // "č", which splits into "c" and a caron, leaving "c".
            if (!parts.isEmpty() && !parts[0].isSurrogate())
                c = static_cast<char16_t>(parts[0].toLower().unicode());
        }
        (*table)[code] = strokeBase(c);
    }
    return table;
}

const FoldTable& foldTable() {
    // Built on first use, and only once even when several threads arrive together.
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
        // A dropped "j" is remembered too, so only one is lost: "djj" folds to "dj".
        previous = unit;
    }
}

} // namespace

QString foldForSearch(QStringView text) {
    // Folding never lengthens the text, so the source's size is room enough.
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    qsizetype size = 0;
    foldEach(text, [&](char16_t unit, qsizetype) { out[size++] = QChar(unit); });
    folded.truncate(size);
    return folded;
}

// origins[i] is the source index of text[i]: "Odjel" gives "odel" with origins 0, 1, 3, 4.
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

} // namespace vesk
