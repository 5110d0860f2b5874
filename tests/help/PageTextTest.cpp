/*
 * Checks how the bytes of a help page become text, and which code page stands in when the page
 * does not name a usable one. The first test puts the same ten Croatian letters behind different
 * page heads and compares both the charset that was found and the decoded result. The second maps
 * locale ids to code pages, the source of the fallback that decodePage takes as its second
 * argument.
 */
#include "help/chm/PageText.h"

#include "help/chm/LocaleCodePage.h"

#include <gtest/gtest.h>

namespace vesk::chm {
namespace {

const QString kLetters = QString::fromUtf8("č ć đ š ž Č Ć Đ Š Ž");
// The same ten letters in windows-1250, one byte each: 0xe8 is č. A lead byte followed by a space
// is not valid UTF-8, so these bytes cannot be mistaken for it.
const QByteArray kCp1250Letters("\xe8 \xe6 \xf0 \x9a \x9e \xc8 \xc6 \xd0 \x8a \x8e");

struct PageCase {
    const char* name;
    QByteArray head;     // put before the letters
    QByteArray letters;  // the letters as the page stores them
    QByteArray fallback; // the help file's code page
    QByteArray declared; // what declaredCharset finds
};

TEST(PageTextTest, DecodesByBomThenMetaThenTheFilesCodePage) {
    // The fallback is mostly chosen to be wrong where something else should decide: the first row
    // would lose its letters if UTF-8 were used in place of its meta. Names from a meta are
    // expected in lower case, and an unknown one is still reported although decoding passes over
    // it.
    const PageCase cases[] = {
        {"meta http-equiv names cp1250",
         "<html><head><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
         "charset=Windows-1250\"></head><body>",
         kCp1250Letters, "UTF-8", "windows-1250"},
        {"html5 meta names utf-8", "<meta charset=\"utf-8\"><p>", kLetters.toUtf8(), "windows-1250",
         "utf-8"},
        {"unquoted charset", "<meta charset=utf-8 /><p>", kLetters.toUtf8(), "windows-1250",
         "utf-8"},
        {"no meta: the file's code page", "<html><body>", kCp1250Letters, "windows-1250", ""},
        {"unknown charset: the file's code page", "<meta charset=\"x-nepoznat\">", kCp1250Letters,
         "windows-1250", "x-nepoznat"},
        {"a BOM outweighs the meta", "\xef\xbb\xbf<meta charset=\"windows-1250\">",
         kLetters.toUtf8(), "windows-1250", "UTF-8"},
        {"charset outside a meta tag is text", "<p>charset=utf-8</p>", kCp1250Letters,
         "windows-1250", ""},
        {"no meta, valid UTF-8: UTF-8, as other compilers copy it", "<html><body>",
         kLetters.toUtf8(), "windows-1250", ""},
        {"unknown charset, valid UTF-8: UTF-8", "<meta charset=\"x-nepoznat\">", kLetters.toUtf8(),
         "windows-1250", "x-nepoznat"},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray page = c.head + c.letters;
        EXPECT_EQ(declaredCharset(page), c.declared);
        const QString text = decodePage(page, c.fallback);
        // Only the end is compared, since the decoded text still has the markup of the head in
        // front of the letters.
        EXPECT_TRUE(text.endsWith(kLetters)) << text.toStdString();
        EXPECT_FALSE(text.startsWith(QChar(0xfeff)));
    }
}

TEST(PageTextTest, CodePageFollowsTheFilesLanguage) {
    // The Serbian rows share the primary language, the low ten bits 0x01a, with Croatian; only the
    // sublanguage tells Cyrillic 0x0c1a from the Latin ones. Zero and a missing id both give
    // windows-1250.
    const struct {
        std::optional<quint32> localeId;
        const char* encoding;
    } cases[] = {
        {0x041a, "windows-1250"}, // Croatian
        {0x0424, "windows-1250"}, // Slovenian
        {0x081a, "windows-1250"}, // Serbian, Latin
        {0x0c1a, "windows-1251"}, // Serbian, Cyrillic
        {0x0419, "windows-1251"}, // Russian
        {0x0409, "windows-1252"}, // English
        {0x0407, "windows-1252"}, // German
        {0x0408, "windows-1253"}, // Greek
        {0x0000, "windows-1250"}, {std::nullopt, "windows-1250"},
    };
    for (const auto& c : cases) {
        // The substitute value only labels the trace; the lookup below gets the empty optional
        // itself.
        SCOPED_TRACE(c.localeId.value_or(0xffffffff));
        EXPECT_EQ(codePageForLocale(c.localeId), c.encoding);
    }
}

} // namespace
} // namespace vesk::chm
