#pragma once

#include "FuzzSupport.h"
#include "help/chm/ArchivePath.h"

#include <QString>
#include <QStringList>

// The property every path taken from a help file keeps: it names an object inside the
// archive, and normalising it again changes nothing.
namespace vesk::fuzz {

inline void checkArchivePath(const QString& path) {
    VESK_FUZZ_CHECK(path.startsWith(u'/') && path.size() > 1 && !path.endsWith(u'/'));
    VESK_FUZZ_CHECK(!path.contains(QStringLiteral("//")) && !path.contains(u'\\'));
    for (const QString& segment : path.mid(1).split(u'/')) {
        VESK_FUZZ_CHECK(segment != u"." && segment != u"..");
    }
    for (const QChar c : path) {
        VESK_FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7f);
    }
    VESK_FUZZ_CHECK(vesk::chm::normalizeArchivePath(path) == path);
}

} // namespace vesk::fuzz
