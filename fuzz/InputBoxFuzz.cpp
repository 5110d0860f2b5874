// The budget-value box: whatever is typed or pasted, the box holds at most twelve digits without
// a leading zero, and its own grouped display passes the filter again unchanged.
#include "FuzzSupport.h"
#include "engine/NumberFormat.h"
#include "session/InputBox.h"

#include <cmath>

namespace {

bool onlyDigitsAndGroups(const QString& text) {
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || c == u'.')) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vesk::InputVerdict;
    const QString proposed = vesk::fuzz::fuzzText(data, size);
    const vesk::FilteredInput filtered = vesk::filterInput(proposed);

    VESK_FUZZ_CHECK(filtered.digits.size() <= vesk::kMaxInputDigits);
    VESK_FUZZ_CHECK(!filtered.digits.startsWith(u'0'));
    for (const QChar c : filtered.digits) {
        VESK_FUZZ_CHECK(c >= u'0' && c <= u'9');
    }
    if (filtered.verdict == InputVerdict::Refused) {
        VESK_FUZZ_CHECK(filtered.digits.isEmpty());
    } else {
        // Without a beep only when nothing but digits and group separators was offered.
        VESK_FUZZ_CHECK((filtered.verdict == InputVerdict::Taken) == onlyDigitsAndGroups(proposed));
    }
    for (const QChar c : proposed) {
        VESK_FUZZ_CHECK(vesk::isInputKey(c) ==
                        ((c >= u'0' && c <= u'9') || c == u'\b' || c == u'\t'));
    }

    // A paste over the box's grouped text: digits only, the same bounds, and a point of its own
    // never makes more digits than the plain filter keeps.
    const vesk::FilteredInput pasted = vesk::filterEdit(QStringLiteral("1.234"), proposed);
    VESK_FUZZ_CHECK(pasted.digits.size() <= vesk::kMaxInputDigits);
    VESK_FUZZ_CHECK(!pasted.digits.startsWith(u'0'));
    VESK_FUZZ_CHECK(pasted.verdict != InputVerdict::Refused || pasted.digits.isEmpty());
    VESK_FUZZ_CHECK(filtered.verdict == InputVerdict::Refused ||
                    pasted.digits.size() <= filtered.digits.size());

    const std::optional<double> value = vesk::inputValue(filtered.digits);
    VESK_FUZZ_CHECK(value.has_value() == !filtered.digits.isEmpty());
    if (!value) {
        return 0;
    }
    VESK_FUZZ_CHECK(*value >= 1.0 && *value < 1e12 && *value == std::trunc(*value));
    const QString shown = vesk::formatNumber(*value, vesk::NumberPattern::Grouped);
    VESK_FUZZ_CHECK(vesk::parseShownNumber(shown) == value);
    const vesk::FilteredInput again = vesk::filterInput(shown);
    VESK_FUZZ_CHECK(again.verdict == InputVerdict::Taken);
    VESK_FUZZ_CHECK(again.digits == filtered.digits);
    return 0;
}
