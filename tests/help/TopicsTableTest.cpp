/*
 * Builds the four binary objects of a small topics table by hand and checks the title and path
 * lines that come out of parsing them. Each case damages a fresh sample and expects the topics
 * that can still be read. A page is listed once, so a later topic stands in for the same page when
 * its first topic is lost.
 */
#include "help/chm/TopicsTable.h"

#include "QtPrinters.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace vesk::chm {
namespace {

QByteArray dwords(std::initializer_list<quint32> values) {
    QByteArray bytes;
    for (quint32 value : values) {
        char word[4];
        qToLittleEndian(value, word);
        bytes.append(word, 4);
    }
    return bytes;
}

// A table of three topics: "Prva" at /a.htm, "Druga" at /b/c.htm, and the same page as
// the first once more under an index keyword.
struct Table {
    // A topic takes 16 bytes: its second number is the title's offset in strings, its third the
    // byte offset of a 12-byte entry in urlTable. The third topic thus reads "kljuc" at 12 and the
    // entry at 24.
    QByteArray topics = dwords({0, 1, 0, 6}) + dwords({0, 6, 12, 6}) + dwords({0, 12, 24, 2});
    QByteArray urlTable = dwords({0, 0, 1}) + dwords({0, 1, 15}) + dwords({0, 2, 1});
    // The last number of an urlTable entry points here, and the path starts 8 bytes further on: 1
    // leads to a.htm at 9, 15 to b/c.htm at 23.
    QByteArray urlStrings = QByteArray(1, '\0') + dwords({0, 0}) + QByteArray("a.htm\0", 6) +
                            dwords({0, 0}) + QByteArray("b/c.htm\0", 8);
    QByteArray strings = QByteArray("\0Prva\0Druga\0kljuc\0", 18);

    QStringList read() const {
        QStringList lines;
        for (const SitemapEntry& entry :
             parseTopicsTable({topics, urlTable, urlStrings, strings}, "windows-1250"))
            lines.append(entry.name + QStringLiteral(" -> ") + entry.topics.front().target.path);
        return lines;
    }
};

TEST(TopicsTableTest, ReadsTitledPagesOnceAndPassesOverDamagedEntries) {
    EXPECT_EQ(Table().read(), (QStringList{"Prva -> /a.htm", "Druga -> /b/c.htm"}));

    // The huge offsets test for wrap-around: 0xfffffff8 plus the 12 bytes of an entry is 4 in 32
    // bits, which would seem to lie inside the table.
    const struct {
        const char* name;
        void (*damage)(Table&);
        QStringList expected;
    } cases[] = {
        {"no title",
         [](Table& t) { t.topics.replace(4, 4, dwords({0xffffffffu})); },
         {"Druga -> /b/c.htm", "kljuc -> /a.htm"}},
        {"title past the strings",
         [](Table& t) { t.topics.replace(4, 4, dwords({500})); },
         {"Druga -> /b/c.htm", "kljuc -> /a.htm"}},
        {"title without its NUL", [](Table& t) { t.strings.chop(13); }, {}},
        {"URL entry past its table",
         [](Table& t) { t.topics.replace(24, 4, dwords({0xfffffff8u})); },
         {"Prva -> /a.htm"}},
        {"URL string past its object",
         [](Table& t) { t.urlTable.replace(8, 4, dwords({0xfffffffcu})); },
         {"Druga -> /b/c.htm", "kljuc -> /a.htm"}},
        {"path that leaves the archive",
         [](Table& t) { t.urlStrings.replace(9, 5, QByteArray("../..")); },
         {"Druga -> /b/c.htm"}},
        {"a table cut inside an entry", [](Table& t) { t.topics.chop(20); }, {"Prva -> /a.htm"}},
        {"empty objects",
         [](Table& t) {
             // Four empty initialisers replace the sample bytes; Table{} would bring them back.
             t = Table{{}, {}, {}, {}};
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table table;
        c.damage(table);
        EXPECT_EQ(table.read(), c.expected);
    }
}

} // namespace
} // namespace vesk::chm
