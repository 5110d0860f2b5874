/*
 * Checks the plain-text layer of the documents: TextColumns lays text out by column, padLines
 * fills a list of lines up to a wanted count, and encodeLines and decodeCp1250 turn text into code
 * page 1250 bytes and back. The layout tests write through one object and end the line before they
 * read lines(). The encoding is checked against bytes spelled out here and, where Qt can supply
 * the code page, against Qt's own converter one code point at a time.
 */
#include "documents/TextColumns.h"

#include "documents/Cp1250.h"
#include "text/CodePage1250.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

// The expected columns follow (80 - length) / 2 with halves going to the even neighbour: 25 gives
// 27.5 and so 28, while 27 gives 26.5 and so 26. From length 79 on the result is 0 or less and is
// raised to 1.
TEST(CentredColumn, RoundsTheStartHalfToEvenAndNeverLeftOfColumnOne) {
    struct Case {
        int length;
        int column;
    };
    const Case cases[] = {
        {24, 28}, {25, 28}, {27, 26}, {23, 28}, {26, 27},
        {80, 1},  {81, 1},  {79, 1},  {200, 1}, {0, 40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(centredColumn(c.length), c.column) << "length " << c.length;
    }
}

TEST(TextColumns, CentredTextStartsInItsColumn) {
    for (const int length : {24, 25, 81}) {
        TextColumns out;
        out.centred(QString(length, u'x'));
        out.endLine();
        const QString line = out.lines().front();
        EXPECT_EQ(line.indexOf(u'x') + 1, centredColumn(length)) << "length " << length;
        // No padding follows the text: length 24 starts in column 28, so the line is 27 blanks and
        // 24 letters.
        EXPECT_EQ(line.size(), centredColumn(length) - 1 + length);
    }
}

TEST(TextColumns, TabFillsToTheColumnOrWrapsOntoANewLine) {
    struct Case {
        const char* name;
        QString before;
        int column;
        QStringList lines; // after writing "x" and ending the line
    };
    // What counts is the column the next character would take. After "abcd" that is 5, so a tab to
    // 5 adds nothing; after "abcdef" it is 7, so the tab ends the line and puts four blanks on the
    // new one. Columns below 1 act as 1.
    const Case cases[] = {
        {"left of the column", u"ab"_s, 5, {u"ab  x"_s}},
        {"at the column", u"abcd"_s, 5, {u"abcdx"_s}},
        {"past the column", u"abcdef"_s, 5, {u"abcdef"_s, u"    x"_s}},
        {"column zero counts as one", u""_s, 0, {u"x"_s}},
        {"negative column on a used line", u"ab"_s, -3, {u"ab"_s, u"x"_s}},
    };
    for (const Case& c : cases) {
        TextColumns out;
        out.write(c.before);
        out.tab(c.column);
        out.write(u"x"_s);
        out.endLine();
        EXPECT_EQ(out.lines(), c.lines) << c.name;
    }
}

TEST(TextColumns, RightAlignedTextEndsOneLeftOfTheColumn) {
    TextColumns out;
    out.tab(3);
    out.write(u"PDV 25 %: kn"_s);
    // Six characters that end before column 60 fill columns 54 to 59, hence the line size of 59.
    out.rightAligned(u"250,00"_s, 60);
    out.endLine();
    const QString line = out.lines().front();
    EXPECT_EQ(line.size(), 59);
    EXPECT_TRUE(line.endsWith(u" 250,00"_s));
}

TEST(TextColumns, ALongPhaseNamePutsTheShareOnTheNextLineInTheShareColumn) {
    TextColumns out;
    out.write(u"3. Idejni projekt s vrlo dugim nazivom faze"_s);
    // The name fills 43 columns but "20" has to start in column 27, so it wraps behind 26 blanks.
    // The percent sign written next stays on the new line.
    out.rightAligned(u"20"_s, 29);
    out.write(u" %"_s);
    out.endLine();
    ASSERT_EQ(out.lines().size(), 2);
    EXPECT_EQ(out.lines()[0], u"3. Idejni projekt s vrlo dugim nazivom faze"_s);
    EXPECT_EQ(out.lines()[1], QString(26, u' ') + u"20 %"_s);
}

TEST(TextColumns, ColumnsCountCharactersNotUtf16Units) {
    TextColumns out;
    out.write(u"čćđšž€😀"_s); // the emoji becomes one "?"
    // Seven characters put the next one in column 8; counting the emoji's two UTF-16 units would
    // give 9.
    EXPECT_EQ(out.column(), 8);
    out.write(u"c\u030C"_s); // c with a combining caron composes into one č
    EXPECT_EQ(out.column(), 9);
}

TEST(PadLines, FillsToTheTotalAndLeavesLongerContent) {
    QStringList lines{u"a"_s, u"b"_s};
    padLines(lines, 5);
    EXPECT_EQ(lines, (QStringList{u"a"_s, u"b"_s, {}, {}, {}}));
    padLines(lines, 3);
    EXPECT_EQ(lines.size(), 5);
}

TEST(EncodeLines, CodePage1250OneByteACharacterCrLfAndNoByteOrderMark) {
    const QByteArray bytes = encodeLines({u"čćđšžČĆĐŠŽ€"_s, u"ä漢😀x"_s, {}});
    EXPECT_EQ(bytes, QByteArray("\xE8\xE6\xF0\x9A\x9E\xC8\xC6\xD0\x8A\x8E\x80\r\n"
                                "\xE4??x\r\n"
                                "\r\n"));
}

// 0x1A is also what the converter in icuBytes gives for a character it lacks, so a real one must
// not turn into "?".
TEST(EncodeLines, KeepsTheSubstituteControlCharacterItself) {
    EXPECT_EQ(encodeLines({u"a\x1A"_s}), QByteArray("a\x1A\r\n"));
}

// The bytes ICU's converter gives for the text as the document holds it (composed), with its
// substitute for a character the page lacks turned into the documents' "?".
QByteArray icuBytes(const QString& line) {
    QStringEncoder encoder("windows-1250");
    QByteArray bytes;
    // Encoding one code point at a time ties each result to its source, which is what lets a
    // substitute be told from a real 0x1A.
    for (const char32_t codePoint : line.normalized(QString::NormalizationForm_C).toUcs4()) {
        const QString one = QString::fromUcs4(&codePoint, 1);
        const QByteArray encoded = encoder.encode(one);
        const bool lacking = encoded == "\x1A" && codePoint != 0x1A;
        bytes += lacking || encoded.size() != 1 ? QByteArray("?") : encoded;
    }
    return bytes + "\r\n";
}

TEST(EncodeLines, EveryCharacterAsIcuWritesIt) {
    if (!QStringEncoder("windows-1250").isValid()) {
        GTEST_SKIP() << "this Qt is built without ICU (as for Windows): nothing to compare with";
    }
    for (char32_t codePoint = 0; codePoint <= 0x1FFFF; ++codePoint) {
        // Surrogates are halves of a UTF-16 pair and not characters, so they are left out.
        if (codePoint >= 0xD800 && codePoint < 0xE000) {
            continue;
        }
        const QString line = QString::fromUcs4(&codePoint, 1);
        ASSERT_EQ(encodeLines({line}), icuBytes(line)) << "U+" << std::hex << quint32(codePoint);
    }
}

TEST(DecodeCp1250, EveryByteIsOneCharacterTheDocumentsWriteAsThatByteAgain) {
    QByteArray all;
    for (int code = 1; code <= 0xFF; ++code) {
        all += static_cast<char>(code);
    }
    const QString text = decodeCp1250(all);
    EXPECT_EQ(text.size(), all.size());
    EXPECT_EQ(encodeLines({text}), all + "\r\n");
    // Spelled-out pairs are needed because the round trip above would also pass if both directions
    // shared the same wrong mapping.
    EXPECT_EQ(decodeCp1250("\x8a\x9a\xc8\xe8\xc6\xe6\xd0\xf0\x8e\x9e \x80"), u"ŠšČčĆćĐđŽž €"_s);
}

TEST(DecodeCp1250, EveryByteAsIcuReadsIt) {
    if (!QStringDecoder("windows-1250").isValid()) {
        GTEST_SKIP() << "this Qt is built without ICU (as for Windows): nothing to compare with";
    }
    for (int code = 0; code <= 0xFF; ++code) {
        // The count constructor keeps a zero byte as data, so code 0 is compared too.
        const QByteArray byte(1, static_cast<char>(code));
        ASSERT_EQ(decodeCp1250(byte), QStringDecoder("windows-1250").decode(byte))
            << "0x" << std::hex << code;
    }
}

} // namespace
} // namespace vesk
