/*
 * Checks how lookupContext() turns a numeric context id into a page path, working on the raw bytes
 * of the "/#IVB" map and the "/#STRINGS" pool. Each case is a MapCase row that expectLookup()
 * runs. One test uses the bytes of the fixture file as they are; the other damages copies of them
 * or builds tiny maps with ivbOf() and stringsOf(), so that each row breaks one rule.
 */
#include "help/chm/ContextMap.h"

#include "FixtureBytes.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace vesk::chm {
namespace {

// Writes the value little-endian, whatever the host's byte order: 1021 (0x3fd) becomes fd 03 00
// 00. The four bytes from `at` must already exist in the array.
void putDword(QByteArray& bytes, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// A well-formed "/#IVB" of {id, offset} pairs.
QByteArray ivbOf(std::initializer_list<std::pair<quint32, quint32>> entries) {
    // The leading word holds the byte count of the entries without itself: one entry makes 12
    // bytes, with 8 in the first word.
    QByteArray bytes(4 + 8 * qsizetype(entries.size()), '\0');
    putDword(bytes, 0, quint32(bytes.size() - 4));
    qsizetype at = 4;
    for (const auto& [id, offset] : entries) {
        putDword(bytes, at, id);
        putDword(bytes, at + 4, offset);
        at += 8;
    }
    return bytes;
}

// The size is passed because the pools contain NULs, at which a plain C string would end. It
// leaves out the literal's own terminator: "\0a.htm\0" counts 7.
QByteArray stringsOf(const char* text, qsizetype size) {
    return {text, size};
}

// Path and fragment default to empty, so a row that expects an error also demands that no target
// comes back with it.
struct MapCase {
    const char* name;
    QByteArray ivb;
    QByteArray strings;
    quint32 id;
    ContextError error;
    const char* path = "";
    const char* fragment = "";
};

void expectLookup(const MapCase& c) {
    SCOPED_TRACE(c.name);
    const ContextLookup found = lookupContext(c.ivb, c.strings, c.id);
    // Comparing names instead of enum values makes a failure readable.
    EXPECT_STREQ(contextErrorName(found.error), contextErrorName(c.error));
    EXPECT_EQ(found.target.path, QString::fromUtf8(c.path));
    EXPECT_EQ(found.target.fragment, QString::fromUtf8(c.fragment));
}

// Besides found and unknown ids, this sets an absent map apart: empty bytes give BadLength, not
// UnknownId.
TEST(ContextMapTest, ResolvesTheFixtureIds) {
    const QByteArray ivb = fixtureObject("/#IVB");
    const QByteArray strings = fixtureObject("/#STRINGS");
    const MapCase cases[] = {
        {"first of a duplicate id wins", ivb, strings, 1021, ContextError::None, "/teme/prva.htm"},
        {"topic with an anchor", ivb, strings, 1022, ContextError::None, "/teme/druga.htm", "kraj"},
        {"contents page", ivb, strings, 1030, ContextError::None, "/index.htm"},
        {"unknown id", ivb, strings, 9999, ContextError::UnknownId},
        {"id zero", ivb, strings, 0, ContextError::UnknownId},
        {"no map at all", {}, strings, 1021, ContextError::BadLength},
    };
    for (const MapCase& c : cases)
        expectLookup(c);
}

TEST(ContextMapTest, RefusesDamagedMaps) {
    const QByteArray ivb = fixtureObject("/#IVB");
    const QByteArray strings = fixtureObject("/#STRINGS");
    QByteArray countTooLarge = ivb;
    // The right value is the size less 4, so this count is 4 too large; the next one, at size less
    // 12, is one whole entry too small.
    putDword(countTooLarge, 0, quint32(ivb.size()));
    QByteArray countTooSmall = ivb;
    putDword(countTooSmall, 0, quint32(ivb.size() - 12));
    QByteArray offsetAtEnd = ivb;
    // Byte 8 is the first entry's offset, after the 4-byte count and the 4-byte id. The pool's
    // size is the first offset that lies outside it.
    putDword(offsetAtEnd, 8, quint32(strings.size()));
    QByteArray offsetHuge = ivb;
    putDword(offsetHuge, 8, 0xffffffffu);
    QByteArray oneByteMore = ivb + '\0';
    // The count is corrected to fit the new length, here and for the half entry below, so the rows
    // test the odd length itself and not a mismatch.
    putDword(oneByteMore, 0, quint32(oneByteMore.size() - 4));
    QByteArray halfEntryMore = ivb + QByteArray(4, '\0');
    putDword(halfEntryMore, 0, quint32(halfEntryMore.size() - 4));

    // The damaged offset belongs to the entry of 1021, and 1030 still resolves: only the entry
    // asked for is checked. In the last row offset 3 skips the NUL, "a" and "/", so reading starts
    // inside "a/b.htm" and gives "/b.htm"; an offset need not point to the start of a string.
    const MapCase cases[] = {
        {"first word is the whole length", countTooLarge, strings, 1021,
         ContextError::LengthMismatch},
        {"first word too small", countTooSmall, strings, 1021, ContextError::LengthMismatch},
        {"length 4n + 5", oneByteMore, strings, 1021, ContextError::BadLength},
        {"length 8n", halfEntryMore, strings, 1021, ContextError::BadLength},
        {"shorter than its count", ivb.first(3), strings, 1021, ContextError::BadLength},
        {"offset just past the end", offsetAtEnd, strings, 1021, ContextError::OffsetPastEnd},
        {"offset far past the end", offsetHuge, strings, 1021, ContextError::OffsetPastEnd},
        {"damaged entry of another id does not matter", offsetHuge, strings, 1030,
         ContextError::None, "/index.htm"},
        {"last topic without its NUL", ivbOf({{7, 1}}), stringsOf("\0teme/prva.htm", 14), 7,
         ContextError::MissingTerminator},
        {"offset 0 is the empty topic", ivbOf({{7, 0}}), stringsOf("\0a.htm\0", 7), 7,
         ContextError::UnsafePath},
        {"topic climbs out", ivbOf({{7, 1}}), stringsOf("\0../a.htm\0", 10), 7,
         ContextError::UnsafePath},
        {"topic with .. inside", ivbOf({{7, 1}}), stringsOf("\0teme/../a.htm\0", 15), 7,
         ContextError::UnsafePath},
        {"absolute build path", ivbOf({{7, 1}}), stringsOf("\0/home/b/upute/a.htm\0", 21), 7,
         ContextError::UnsafePath},
        {"backslash path", ivbOf({{7, 1}}), stringsOf("\0teme\\a.htm\0", 12), 7,
         ContextError::UnsafePath},
        {"drive letter", ivbOf({{7, 1}}), stringsOf("\0C:a.htm\0", 9), 7, ContextError::UnsafePath},
        {"topic in the middle of another", ivbOf({{7, 3}}), stringsOf("\0a/b.htm\0", 9), 7,
         ContextError::None, "/b.htm"},
    };
    for (const MapCase& c : cases)
        expectLookup(c);
}

} // namespace
} // namespace vesk::chm
