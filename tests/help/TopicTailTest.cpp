/*
 * Looks up topic paths, written as they may stand on another machine, in one fixed list of archive
 * files. The match goes by trailing components, whatever the letter case or the kind of slash. The
 * longest shared tail wins, and among equals the shortest path.
 */
#include "help/chm/TopicTail.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace vesk::chm {
namespace {

TEST(TopicTailTest, FindsTheArchiveFileByTheTopicsLastComponents) {
    // Both prva.htm files end in teme/prva.htm, so /home/ana/pomoc/teme/prva.htm ties on two
    // components and takes the shorter path, while /build/stari/teme/prva.htm shares three with
    // the longer one.
    const QStringList files{"/index.htm",           "/teme/prva.htm", "/teme/druga.htm",
                            "/stari/teme/prva.htm", "/b/index.htm",   "/c/index.htm",
                            "/../izvan.htm",        "/Slike/A.PNG"};
    const struct {
        const char* topic;
        const char* expected; // nullptr: none
    } cases[] = {
        {"/home/ana/pomoc/teme/prva.htm", "/teme/prva.htm"},
        {R"(C:\Pomoc\teme\druga.htm)", "/teme/druga.htm"},
        {"/build/stari/teme/prva.htm", "/stari/teme/prva.htm"},
        {"/build/pomoc/index.htm", "/index.htm"}, // whole match beats /b/ and /c/
        {"/build/c/index.htm", "/c/index.htm"},
        {"D:/x/slike/a.png", "/Slike/A.PNG"},
        {"prva.htm", "/teme/prva.htm"}, // the shortest of the equals
        {"/home/ana/pomoc/./teme//prva.htm", "/teme/prva.htm"},
        {"/home/ana/pomoc/izvan.htm", nullptr}, // only normalised archive paths count
        {"/home/ana/pomoc/treca.htm", nullptr},
        {"/home/ana/pomoc/teme/", nullptr}, // a folder
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        const std::optional<QString> found = archivePathByTail(QString::fromUtf8(c.topic), files);
        ASSERT_EQ(found.has_value(), c.expected != nullptr)
            << found.value_or(QString()).toStdString();
        if (found) {
            EXPECT_EQ(*found, QString::fromUtf8(c.expected));
        }
    }
}

} // namespace
} // namespace vesk::chm
