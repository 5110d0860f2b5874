#pragma once

#include "text/SearchFolding.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// How the help viewer compares words: case and diacritics do not count ("secer" finds
// "šećer", "Đurđica" is "durdica"), "dj" is written for "đ" ("djakovo" finds "Đakovo"),
// and a query word matches every word that starts with it, so one stem finds its
// inflected forms ("dozvol" finds "dozvola", "dozvole").
namespace vesk::chm {

using vesk::FoldedText;
using vesk::foldForSearch;
using vesk::foldWithOrigins;

// The query's words, folded, each once, in order.
QStringList searchTerms(QStringView query);

struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;

    bool operator==(const TextSpan&) const = default;
};

// The words of `text` that start with one of the (folded) terms, in order.
QList<TextSpan> termSpans(QStringView text, const QStringList& terms);

// The next place in `text` after `from` (the last one before it, `backward`) that
// holds `needle`, both folded; none when there is none on that side.
std::optional<TextSpan> findFolded(QStringView text, QStringView needle, qsizetype from,
                                   bool backward);

// How many words of the folded text start with the (folded) term.
int wordsStartingWith(QStringView foldedText, QStringView term);

// How many words of the folded text start with each term, in the terms' order.
QList<int> termCounts(QStringView foldedText, const QStringList& terms);

} // namespace vesk::chm
