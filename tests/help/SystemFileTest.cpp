/*
 * Checks the reading of the /#SYSTEM object, a four-byte version followed by entries of a code, a
 * length and data. One test reads the object of a real help file; the other puts small ones
 * together with entry() and compares each field, or expects the whole object to be refused. A
 * length that does not fit the remaining bytes refuses the object, while unknown or too short
 * content inside a well-formed entry is passed over.
 */
#include "help/chm/SystemFile.h"

#include "FixtureBytes.h"

#include <gtest/gtest.h>

namespace vesk::chm {
namespace {

// Writes code and length as little-endian 16-bit words before the data: code 2 with ten bytes of
// data begins 02 00 0a 00. Data must stay below 65536 bytes, as only the low 16 bits of its size
// are written.
QByteArray entry(quint16 code, const QByteArray& data) {
    QByteArray bytes;
    bytes.append(char(code & 0xff)).append(char(code >> 8));
    bytes.append(char(data.size() & 0xff)).append(char(data.size() >> 8));
    return bytes + data;
}

// The length is given because a QByteArray made from the literal alone would end at its first NUL.
const QByteArray kVersion("\x03\0\0\0", 4);

TEST(SystemFileTest, ReadsTheFixture) {
    const std::optional<SystemInfo> info = parseSystemFile(fixtureObject("/#SYSTEM"));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->defaultTopic, "index.htm");
    // The title stays in the bytes of the file's own code page; 0xe6 is ć in windows-1250, the
    // code page that goes with locale 0x041a.
    EXPECT_EQ(info->title, "Probna pomo\xe6");
    EXPECT_EQ(info->localeId, 0x041au);
}

struct SystemCase {
    const char* name;
    QByteArray bytes;
    bool parsed;
    // The defaults are what a parsed file has when an entry is absent, so a case names only the
    // fields it sets.
    QByteArray defaultTopic = {};
    QByteArray title = {};
    std::optional<quint32> localeId = std::nullopt;
    QByteArray contentsFile = {};
    QByteArray indexFile = {};
};

TEST(SystemFileTest, ChecksEveryEntryLength) {
    // Ten bytes are nine characters and the NUL. Without its last byte, in a case below, the entry
    // still claims ten but has nine, and the file is refused.
    const QByteArray topic = entry(2, QByteArray("start.htm\0", 10));
    const SystemCase cases[] = {
        {"entries in any order",
         kVersion + entry(3, QByteArray("Naslov\0", 7)) + topic +
             entry(4, QByteArray("\x1a\x04\0\0\0\0\0\0", 8)),
         true, "start.htm", "Naslov", 0x041a},
        {"unknown codes are skipped", kVersion + entry(9, "HHA Version 4.74") + topic, true,
         "start.htm"},
        {"the contents and index files",
         kVersion + entry(0, QByteArray("Vesk.hhc\0", 9)) + entry(1, QByteArray("Vesk.hhk\0", 9)),
         true, "", "", std::nullopt, "Vesk.hhc", "Vesk.hhk"},
        {"no default topic", kVersion + entry(3, "Naslov"), true, "", "Naslov"},
        {"text without its NUL ends with the entry", kVersion + entry(2, "a.htm") + entry(3, "T"),
         true, "a.htm", "T"},
        {"text ends at its first NUL", kVersion + entry(2, QByteArray("a.htm\0b.htm", 11)), true,
         "a.htm"},
        {"locale entry too short for its word", kVersion + entry(4, "\x1a\x04"), true},
        {"only the version", kVersion, true},
        {"shorter than the version", QByteArray("\x03\0", 2), false},
        {"entry length past the end", kVersion + topic.first(topic.size() - 1), false},
        {"half an entry header", kVersion + topic + QByteArray("\x02\0", 2), false},
        {"length word cut off", kVersion + QByteArray("\x02\0\x0a", 3), false},
    };
    for (const SystemCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SystemInfo> info = parseSystemFile(c.bytes);
        // Has to stop the test on a mismatch, since the fields are read through the optional
        // below.
        ASSERT_EQ(info.has_value(), c.parsed);
        if (!info)
            continue;
        EXPECT_EQ(info->defaultTopic, c.defaultTopic);
        EXPECT_EQ(info->title, c.title);
        EXPECT_EQ(info->localeId, c.localeId);
        EXPECT_EQ(info->contentsFile, c.contentsFile);
        EXPECT_EQ(info->indexFile, c.indexFile);
    }
}

} // namespace
} // namespace vesk::chm
