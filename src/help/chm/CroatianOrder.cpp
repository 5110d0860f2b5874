#include "CroatianOrder.h"

#include "SearchText.h"

#include <QList>
#include <QString>
#include <iterator>
#include <string_view>
#include <utility>

namespace vesk::chm {
namespace {

// The alphabet, one letter (or digraph) in each string, Latin letters Croatian has not
// where the Latin alphabet puts them.
constexpr std::u16string_view kAlphabet[] = {
    u"a", u"b", u"c", u"č", u"ć",  u"d", u"dž", u"đ",  u"e", u"f", u"g", u"h",
    u"i", u"j", u"k", u"l", u"lj", u"m", u"n",  u"nj", u"o", u"p", u"q", u"r",
    u"s", u"š", u"t", u"u", u"v",  u"w", u"x",  u"y",  u"z", u"ž",
};
constexpr int kLetterWeight = 0x10000;

// The weight of the letter at `at` of the lower-case text, and how many units it takes.
std::pair<int, qsizetype> letterAt(QStringView lower, qsizetype at) {
    int found = -1;
    qsizetype length = 0;
    const QStringView rest = lower.sliced(at);
    for (int i = 0; i < int(std::size(kAlphabet)); ++i) {
        const QStringView letter(kAlphabet[i]);
        // The first unit decides for all but the digraphs' second.
        if (letter.size() > length && letter[0] == rest[0] && rest.startsWith(letter)) {
            found = i;
            length = letter.size();
        }
    }
    if (found >= 0)
        return {kLetterWeight + found * 2, length};
    const QChar c = lower[at];
    if (c.isLetter()) { // another letter sorts as its base letter ("é" as "e")
        const QString base = foldForSearch(lower.sliced(at, 1));
        if (base.size() == 1 && base[0] != c)
            return {letterAt(base, 0).first, 1};
        return {kLetterWeight * 2 + c.unicode(), 1};
    }
    return {c.unicode(), 1}; // spaces, signs and digits before the letters
}

QList<int> primaryWeights(QStringView text) {
    const QString lower = text.toString().toLower();
    QList<int> weights;
    for (qsizetype at = 0; at < lower.size();) {
        const auto [weight, length] = letterAt(lower, at);
        weights.append(weight);
        at += length;
    }
    return weights;
}

} // namespace

bool croatianLess(QStringView a, QStringView b) {
    const QList<int> weightsA = primaryWeights(a);
    const QList<int> weightsB = primaryWeights(b);
    if (weightsA != weightsB)
        return weightsA < weightsB;
    // Ties: the marks of other letters, then lower case before upper case, then the code.
    const QString lowerA = a.toString().toLower();
    const QString lowerB = b.toString().toLower();
    if (lowerA != lowerB)
        return lowerA < lowerB;
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].isLower() != b[i].isLower())
            return a[i].isLower();
    }
    return a < b;
}

} // namespace vesk::chm
