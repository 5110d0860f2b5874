/*
 * Checks the three ways a path into a help archive is accepted, each with a table of inputs and
 * results. normalizeArchivePath takes absolute paths, topicTarget takes plain relative topics, and
 * sitemapLinkTarget takes the looser links of a sitemap. Accepted input ends as an absolute path,
 * for the last two with a separate fragment; a null path in a table means the input must be
 * refused.
 */
#include "help/chm/ArchivePath.h"

#include <gtest/gtest.h>

namespace vesk::chm {
namespace {

struct NormalizeCase {
    const char* path;
    const char* expected; // nullptr: refused
};

// A ".." removes the folder before it, so /teme/pod/../../slike/a.png drops pod and teme and
// leaves /slike/a.png. With no folder left to remove, the path is refused, not cut off at the
// root. A path that ends in a slash names no file and is refused too.
TEST(ArchivePathTest, NormalizesAbsolutePathsWithoutLeavingTheRoot) {
    const NormalizeCase cases[] = {
        {"/index.htm", "/index.htm"},
        {"/teme/./prva.htm", "/teme/prva.htm"},
        {"/teme/../index.htm", "/index.htm"},
        {"//teme//prva.htm", "/teme/prva.htm"},
        {"/teme/pod/../../slike/a.png", "/slike/a.png"},
        {"/../index.htm", nullptr},
        {"/teme/../../index.htm", nullptr},
        {"index.htm", nullptr},
        {"", nullptr},
        {"/", nullptr},
        {"/teme/", nullptr},
        {"/teme\\prva.htm", nullptr},
        {"/teme/\x01prva.htm", nullptr},
    };
    for (const NormalizeCase& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<QString> result = normalizeArchivePath(QString::fromUtf8(c.path));
        if (c.expected)
            EXPECT_EQ(result, std::optional<QString>(QString::fromUtf8(c.expected)));
        else
            EXPECT_FALSE(result.has_value()) << result->toStdString();
    }
}

struct TopicCase {
    QByteArray topic;
    const char* path; // nullptr: refused
    const char* fragment;
};

// Stricter than the other two: any ".." is refused, even in teme/../index.htm, which would stay
// inside the archive. The topic arrives as bytes that must be valid UTF-8, so a lone \xff or a
// cut-off \xc5 is refused.
TEST(ArchivePathTest, AcceptsOnlyPlainRelativeTopics) {
    const TopicCase cases[] = {
        {"index.htm", "/index.htm", ""},
        {"teme/druga.htm#kraj", "/teme/druga.htm", "kraj"},
        {"./teme//prva.htm", "/teme/prva.htm", ""},
        {"\xc5\xa1uma.htm", "/\xc5\xa1uma.htm", ""},
        {"", nullptr, ""},
        {"#kraj", nullptr, ""},
        {"../index.htm", nullptr, ""},
        {"teme/../index.htm", nullptr, ""},
        {"/home/korisnik/upute/index.htm", nullptr, ""},
        {"C:/upute/index.htm", nullptr, ""},
        {"ms-its:Vesk.chm::/index.htm", nullptr, ""},
        {"teme\\prva.htm", nullptr, ""},
        {"..\\index.htm", nullptr, ""},
        {"teme/\tprva.htm", nullptr, ""},
        {"\xff.htm", nullptr, ""},
        {"index.htm\xc5", nullptr, ""},
    };
    for (const TopicCase& c : cases) {
        SCOPED_TRACE(c.topic.toStdString());
        const std::optional<ArchiveTarget> target = topicTarget(c.topic);
        if (!c.path) {
            // The message is built only when the check fails, which is when target holds a value
            // to read.
            EXPECT_FALSE(target.has_value()) << target->path.toStdString();
            continue;
        }
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(target->path, QString::fromUtf8(c.path));
        EXPECT_EQ(target->fragment, QString::fromUtf8(c.fragment));
    }
}

// Surrounding spaces are dropped, backslashes count as slashes and a prefix up to "::" is left
// out. Percent codes are decoded before the path is judged: teme/%2e%2e/%2e%2e/etc/passwd becomes
// teme/../../etc/passwd, which climbs out and is refused.
TEST(ArchivePathTest, TakesSitemapLinksOnlyInsideTheArchive) {
    const struct {
        const char* link;
        const char* path; // nullptr: refused
        const char* fragment = "";
    } cases[] = {
        {"teme/prva.htm", "/teme/prva.htm"},
        {"  /teme/prva.htm ", "/teme/prva.htm"},
        {"teme\\prva.htm#kraj", "/teme/prva.htm", "kraj"},
        {"teme/mo%C5%BE%20da.htm", "/teme/mož da.htm"},
        {"teme/../index.htm", "/index.htm"},
        {"ms-its:Pravilnici.chm::/teme/prva.htm#a", "/teme/prva.htm", "a"},
        {"mk:@MSITStore:C:\\x\\Pravilnici.chm::/index.htm", "/index.htm"},
        {"../index.htm", nullptr},
        {"teme/%2e%2e/%2e%2e/etc/passwd", nullptr},
        {R"(..\..\etc\passwd)", nullptr},
        {"http://example.com/a.htm", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"C:\\Pomoc\\a.htm", nullptr},
        {"teme/a%00.htm", nullptr},
        {"teme/", nullptr},
        {"", nullptr},
        {"#samo-sidro", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const std::optional<ArchiveTarget> target = sitemapLinkTarget(QString::fromUtf8(c.link));
        // After this check a missing target is known to be an expected refusal, so the loop can
        // skip it.
        ASSERT_EQ(target.has_value(), c.path != nullptr);
        if (!target)
            continue;
        EXPECT_EQ(target->path, QString::fromUtf8(c.path));
        EXPECT_EQ(target->fragment, QString::fromUtf8(c.fragment));
    }
}

} // namespace
} // namespace vesk::chm
