#include "DocumentFontsOnly.h"

#include <QList>
#include <algorithm>
#include <array>

namespace vesk {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Checked against both fonts' character maps: whole blocks, with what they leave out left out.
constexpr std::array kCovered{
    Range{0x0000, 0x007E}, // Basic Latin (and the controls, which draw nothing)
    Range{0x00A0, 0x024F}, // Latin-1 Supplement, Latin Extended-A and -B: č ć đ š ž
    Range{0x0400, 0x04FF}, // Cyrillic
    Range{0x2000, 0x2064}, // General Punctuation: dashes, „quotes“, …
    Range{0x2066, 0x2069}, // the direction isolates the documents put around the user's text
    Range{0x20A0, 0x20B5}, // Currency Symbols: €
};

bool covered(char32_t c) {
    return std::any_of(kCovered.begin(), kCovered.end(),
                       [c](const Range& range) { return range.first <= c && c <= range.last; });
}

} // namespace

bool documentFontsCover(QStringView text) {
    const auto characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [](uint c) { return covered(static_cast<char32_t>(c)); });
}

} // namespace vesk
