#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// Paths of the objects inside a help archive. Every path that reaches the
// archive goes through here, so none can name anything outside it.
namespace vesk::chm {

// A page or picture inside the archive: absolute path ("/folder/page.htm") and
// the anchor within the page, empty when none.
struct ArchiveTarget {
    QString path;
    QString fragment;

    bool operator==(const ArchiveTarget&) const = default;
};

// An absolute archive path with empty and "." segments dropped and ".." applied;
// nothing when it does not start with "/", would climb above the root, names a
// folder, or holds a backslash or a control character.
std::optional<QString> normalizeArchivePath(QStringView path);

// A topic as the help file's maps store it: UTF-8, relative to the archive root,
// optionally with "#anchor". Refused: empty, absolute, a drive or scheme (":"),
// any "..", backslashes, control characters, invalid UTF-8.
std::optional<ArchiveTarget> topicTarget(QByteArrayView topic);

// A link of a contents or index sitemap ("Local"): relative to the archive root or
// absolute, "%xx" escapes and backslashes allowed, optionally "#anchor";
// "ms-its:other.chm::/page.htm" and "mk:@MSITStore:...::/page.htm" give the page in
// this file. Refused: any other scheme or drive, and paths that leave the archive.
std::optional<ArchiveTarget> sitemapLinkTarget(QStringView link);

} // namespace vesk::chm
