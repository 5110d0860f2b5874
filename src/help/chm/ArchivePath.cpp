/*
 * Turns topic names and sitemap links into absolute archive paths with an optional anchor.
 * topicTarget and sitemapLinkTarget each split off the anchor and apply their own rules, strict
 * for topics and lenient for links, then both leave the final path to normalizeArchivePath.
 * Whatever breaks a rule gives nothing rather than a repaired path.
 */
#include "ArchivePath.h"

#include <QStringDecoder>
#include <QStringList>

namespace vesk::chm {
namespace {

bool hasForbiddenChar(QStringView text) {
    for (QChar c : text) {
        if (c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// "name:" at the start, a URL scheme or a drive letter.
bool hasScheme(QStringView text) {
    // Only a colon after plain scheme characters counts: "C:" and "http:" do, while "a/b:c.htm"
    // has a slash before it and stays a path.
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0)
        return false;
    for (QChar c : text.first(colon)) {
        const bool schemeChar = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                                (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' ||
                                c == u'@';
        if (!schemeChar)
            return false;
    }
    return true;
}

} // namespace

// "/a/./b/../c.htm" keeps a, then a and b, drops b again and ends as "/a/c.htm". In "/../c.htm"
// the ".." finds nothing to drop, so the path is refused.
std::optional<QString> normalizeArchivePath(QStringView path) {
    if (!path.startsWith(u'/') || path.endsWith(u'/') || hasForbiddenChar(path))
        return std::nullopt;
    QStringList kept;
    for (QStringView segment : path.split(u'/')) {
        if (segment.isEmpty() || segment == u".")
            continue;
        if (segment == u"..") {
            if (kept.isEmpty())
                return std::nullopt;
            kept.removeLast();
            continue;
        }
        kept.append(segment.toString());
    }
    if (kept.isEmpty())
        return std::nullopt;
    return u'/' + kept.join(u'/');
}

std::optional<ArchiveTarget> topicTarget(QByteArrayView topic) {
    // Stateless: a sequence cut off at the end is an error, not a character still to come.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(topic);
    if (utf8.hasError())
        return std::nullopt;
    const qsizetype hash = text.indexOf(u'#');
    const QString path = hash < 0 ? text : text.left(hash);
    const QString fragment = hash < 0 ? QString() : text.mid(hash + 1);
    // The colon is looked for in the path alone, so an anchor may hold one, but the forbidden
    // characters are looked for in the whole topic.
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u':') || hasForbiddenChar(text))
        return std::nullopt;
    // Normalizing would accept "a/../b.htm" as "/b.htm", so a topic's ".." has to be caught before
    // that.
    for (QStringView segment : QStringView(path).split(u'/')) {
        if (segment == u"..")
            return std::nullopt;
    }
    const std::optional<QString> absolute = normalizeArchivePath(QString(u'/' + path));
    if (!absolute)
        return std::nullopt;
    return ArchiveTarget{*absolute, fragment};
}

std::optional<ArchiveTarget> sitemapLinkTarget(QStringView link) {
    QStringView text = link.trimmed();
    // The "::" is looked for before the scheme, since "ms-its:other.chm::/page.htm" would
    // otherwise be refused for its "ms-its:".
    const qsizetype storage = text.indexOf(u"::");
    if (storage >= 0)
        text = text.sliced(storage + 2);
    else if (hasScheme(text))
        return std::nullopt;
    // The anchor is cut off before the escapes are decoded, so "a%23b.htm#top" gives the page
    // "/a#b.htm" and the anchor "top".
    const qsizetype hash = text.indexOf(u'#');
    const QStringView escaped = hash < 0 ? text : text.first(hash);
    const QString fragment = hash < 0 ? QString() : text.sliced(hash + 1).toString();
    QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(escaped.toUtf8()));
    path.replace(u'\\', u'/');
    if (path.isEmpty() || hasForbiddenChar(fragment))
        return std::nullopt;
    // The path is normalized after decoding, so "%2e%2e" counts as ".." and an escaped backslash
    // as a separator.
    const std::optional<QString> absolute =
        normalizeArchivePath(path.startsWith(u'/') ? path : u'/' + path);
    if (!absolute)
        return std::nullopt;
    return ArchiveTarget{*absolute, fragment};
}

} // namespace vesk::chm
