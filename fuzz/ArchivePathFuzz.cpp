// Paths inside a help archive, from a page's links or the file's maps: a path that is taken
// never leaves the archive root, and normalising it again changes nothing.
#include "ArchivePathCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = vesk::fuzz::fuzzText(data, size);
    if (const std::optional<QString> normalised = vesk::chm::normalizeArchivePath(path)) {
        vesk::fuzz::checkArchivePath(*normalised);
    }
    const QByteArrayView topic = vesk::fuzz::fuzzBytes(data, size);
    if (const std::optional<vesk::chm::ArchiveTarget> target = vesk::chm::topicTarget(topic)) {
        vesk::fuzz::checkArchivePath(target->path);
        VESK_FUZZ_CHECK(!target->path.contains(u':') && !target->path.contains(u'#'));
        // The topic names the same page once the archive root is put in front of it.
        const QString fromRoot = QStringLiteral("/") + QString::fromUtf8(topic).section(u'#', 0, 0);
        VESK_FUZZ_CHECK(vesk::chm::normalizeArchivePath(fromRoot) == target->path);
    }
    return 0;
}
