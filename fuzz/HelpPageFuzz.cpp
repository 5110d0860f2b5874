// A page of a help file, in whatever charset it declares or none: the declared name is read
// from the page's head only, and any bytes decode.
#include "FuzzSupport.h"
#include "help/chm/PageText.h"

#include <QStringConverter>
#include <array>

namespace {

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
           c == ':';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The code pages codePageForLocale gives, and one no decoder knows.
    static const std::array<QByteArray, 4> kFallbacks{"windows-1250", "windows-1251",
                                                      "windows-1252", "x-unknown"};
    if (size == 0) {
        return 0;
    }
    const QByteArray& fallback = kFallbacks[data[0] % kFallbacks.size()];
    const QByteArray page = vesk::fuzz::fuzzBytes(data + 1, size - 1).toByteArray();

    const QByteArray declared = vesk::chm::declaredCharset(page);
    if (!QStringConverter::encodingForData(page)) {
        for (const char c : declared) {
            VESK_FUZZ_CHECK(isNameCharacter(c));
        }
        // Nothing after the first 4 KiB counts.
        VESK_FUZZ_CHECK(declared ==
                        vesk::chm::declaredCharset(page.first(qMin(page.size(), 4096))));
    }
    const QString text = vesk::chm::decodePage(page, fallback);
    VESK_FUZZ_CHECK(page.isEmpty() == text.isEmpty() || !declared.isEmpty());
    return 0;
}
