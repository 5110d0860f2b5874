// "/#SYSTEM" of a damaged or hostile help file: parsing never reads past the object, and what
// it yields stays within it.
#include "FuzzSupport.h"
#include "help/chm/LocaleCodePage.h"
#include "help/chm/SystemFile.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of its own, so that a read past the end is caught.
    const QByteArray bytes = vesk::fuzz::fuzzBytes(data, size).toByteArray();
    const std::optional<vesk::chm::SystemInfo> info = vesk::chm::parseSystemFile(bytes);
    if (size < 4) {
        VESK_FUZZ_CHECK(!info);
    }
    if (!info) {
        return 0;
    }
    VESK_FUZZ_CHECK(!info->defaultTopic.contains('\0') && !info->title.contains('\0'));
    VESK_FUZZ_CHECK(info->defaultTopic.size() < bytes.size() && info->title.size() < bytes.size());
    VESK_FUZZ_CHECK(bytes.contains(info->defaultTopic) && bytes.contains(info->title));
    const QByteArray encoding = vesk::chm::codePageForLocale(info->localeId);
    VESK_FUZZ_CHECK(encoding.startsWith("windows-125"));
    return 0;
}
