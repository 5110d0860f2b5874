// The context-id map of a help file ("/#IVB" and "/#STRINGS"), as a damaged or hostile file
// may hold it: a lookup never reads outside the two objects and only ever names a page inside
// the archive.
#include "FuzzSupport.h"
#include "help/chm/ContextMap.h"
#include "help/chm/LittleEndian.h"

#include <QByteArray>
#include <QStringList>

namespace {

using vesk::chm::ContextError;

// The first two bytes split the input: the length of "/#IVB", then its bytes, then "/#STRINGS".
// Each object is copied so that a read past its end is caught.
struct MapObjects {
    QByteArray ivb;
    QByteArray strings;
};

MapObjects split(QByteArrayView input) {
    if (input.size() < 2) {
        return {};
    }
    const qsizetype ivbLength = qMin(qsizetype(*vesk::chm::readWord(input, 0)), input.size() - 2);
    return {input.sliced(2, ivbLength).toByteArray(), input.sliced(2 + ivbLength).toByteArray()};
}

void checkLookup(const MapObjects& map, quint32 id) {
    const vesk::chm::ContextLookup lookup = vesk::chm::lookupContext(map.ivb, map.strings, id);
    VESK_FUZZ_CHECK(lookup.found() == (lookup.error == ContextError::None));
    VESK_FUZZ_CHECK(vesk::chm::contextErrorName(lookup.error)[0] != '?');
    if (!lookup.found()) {
        VESK_FUZZ_CHECK(lookup.target.path.isEmpty());
        return;
    }
    const QString& path = lookup.target.path;
    VESK_FUZZ_CHECK(path.startsWith(u'/') && !path.endsWith(u'/'));
    VESK_FUZZ_CHECK(!path.contains(QStringLiteral("//")) && !path.contains(u'\\'));
    VESK_FUZZ_CHECK(!path.split(u'/').contains(QStringLiteral("..")));
    VESK_FUZZ_CHECK(vesk::chm::normalizeArchivePath(path) == path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MapObjects map = split(vesk::fuzz::fuzzBytes(data, size));
    // Every id the map holds, and one it may not.
    for (qsizetype at = 4; at + 4 <= map.ivb.size(); at += 8) {
        checkLookup(map, *vesk::chm::readDword(map.ivb, at));
    }
    checkLookup(map, 0);
    checkLookup(map, 0xffffffffu);
    return 0;
}
