/*
 * Attaches files to a PDF with withAttachments and reads them back with readAttachments, which
 * picks them by suffix and stops at a size limit. Most tests start from the same one-page document
 * and work on bytes in memory; only the test with pdfdetach writes a file. Writing has two ways,
 * an update appended behind the untouched bytes and a rewrite by qpdf, and startsWith on the
 * original bytes tells which was taken. The remaining tests cover the order of names, the limit
 * and input that is not a usable PDF.
 */
#include "pdfattach/PdfAttachments.h"

#include "QtPrinters.h"
#include "pdfattach/PdfUpdate.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

// The path is a macro set by the build and has to expand to a string literal for QStringLiteral.
// If the file cannot be opened the test is marked as failed and goes on with empty bytes.
QByteArray onePage() {
    QFile file(QStringLiteral(VESK_ONE_PAGE_PDF));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The length is given because the content holds a zero byte, at which QByteArray would otherwise
// stop. The 30 bytes are 26 of JSON, a line break, the zero, 0xff and the literal's own closing
// zero.
const PdfAttachment kFirst{u"ponuda br 3 - 1 Kuća Šimić.vesk"_s, u"Izračun 1"_s,
                           QByteArray("{\"format\": \"vesk-izracun\"}\n\0\xff", 30)};
const PdfAttachment kSecond{u"ponuda br 3 - 2.vesk"_s, u"Izračun 2"_s, QByteArray(5000, 'x')};
const PdfAttachment kOther{u"logotip.png"_s, {}, QByteArray("\x89PNG")};

TEST(PdfAttachmentsTest, ReadsBackTheFilesItAttachedWithTheSuffixAsked) {
    const auto written = withAttachments(onePage(), {kFirst, kSecond, kOther});
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(looksLikePdf(*written));
    // The suffix is asked for in capitals while the names end in small letters: case does not
    // count. kOther has another suffix and stays out of the result.
    const AttachmentReading reading = readAttachments(*written, u".VESK"_s, 1 << 20);
    EXPECT_EQ(reading.outcome, AttachmentOutcome::Read);
    EXPECT_EQ(reading.files, (std::vector<PdfAttachment>{kFirst, kSecond}));

    // Attached again under the same name, a file replaces the one it had.
    PdfAttachment changed = kSecond;
    changed.bytes = "{}";
    const auto again = withAttachments(*written, {changed});
    ASSERT_TRUE(again.has_value());
    // kFirst is expected too: replacing one file leaves the others attached.
    EXPECT_EQ(readAttachments(*again, u".vesk"_s, 1 << 20).files,
              (std::vector<PdfAttachment>{kFirst, changed}));
}

// The one-page document after an update of its own (an information dictionary), so that its
// catalog is found through the older cross-reference section.
QByteArray onePageUpdated() {
    const QByteArray pdf = onePage();
    // lastTrailer gives an optional that is dereferenced unchecked, so the one-page file has to
    // have a readable trailer.
    PdfUpdate update(pdf, *lastTrailer(pdf));
    // The object's number is reserved first, since both the object and the reference to it need
    // it; finished() comes last and returns the whole updated document.
    const qint64 info = update.newObject();
    update.write(info, "<< /Title " + pdfTextString(u"Ponuda"_s) + " >>");
    update.setInfo(QByteArray::number(info) + " 0 R");
    return update.finished();
}

TEST(PdfAttachmentsTest, AppendsToAFreshDocumentLeavingItsBytesAsTheyWere) {
    const struct {
        const char* name;
        QByteArray pdf;
    } cases[] = {{"as drawn", onePage()}, {"updated once", onePageUpdated()}};
    for (const auto& c : cases) {
        // Same name as kFirst but other contents, so one call gets two files of one name.
        PdfAttachment later = kFirst;
        later.bytes = "{}";
        const auto written = withAttachments(c.pdf, {kFirst, kOther, later});
        ASSERT_TRUE(written.has_value()) << c.name;
        // An appended update leaves the input as an exact prefix of the result; a rewritten
        // document would fail here.
        EXPECT_TRUE(written->startsWith(c.pdf)) << c.name;
        const AttachmentReading reading = readAttachments(*written, u""_s, 1 << 20);
        EXPECT_EQ(reading.outcome, AttachmentOutcome::Read) << c.name;
        // Of two files of one name the later is kept; the name tree lists them in order.
        EXPECT_EQ(reading.files, (std::vector<PdfAttachment>{kOther, later})) << c.name;
    }
}

TEST(PdfAttachmentsTest, ListsANameBeforeTheLongerNamesItBegins) {
    // "kuća.vesk" is the beginning of "kuća.vesk.vesk", and the longer name is passed first, so
    // the order read back cannot be just the order given.
    const PdfAttachment longer{u"kuća.vesk.vesk"_s, {}, "{}"};
    const PdfAttachment shorter{u"kuća.vesk"_s, {}, "[]"};
    const auto written = withAttachments(onePage(), {longer, shorter});
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(readAttachments(*written, u".vesk"_s, 1 << 20).files,
              (std::vector<PdfAttachment>{shorter, longer}));

    // qpdf finds a name in the tree to replace it, which it can only where the order holds.
    PdfAttachment changed = shorter;
    changed.bytes = "{\"nov\": 1}";
    const auto again = withAttachments(*written, {changed});
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(readAttachments(*again, u".vesk"_s, 1 << 20).files,
              (std::vector<PdfAttachment>{changed, longer}));
}

TEST(PdfAttachmentsTest, ADocumentWhoseCrossReferenceMissesTheCatalogIsLeftToQpdf) {
    QByteArray pdf = onePage();
    // The entry for the object at byte 9 is pointed at byte 1. The new text is as long as the old,
    // so nothing else in the file moves and the remaining offsets still hold.
    pdf.replace("0000000009 00000 n", "0000000001 00000 n");
    const auto written = withAttachments(pdf, {kFirst});
    ASSERT_TRUE(written.has_value());
    // The result no longer begins with the input, which shows that it was rewritten and not
    // appended to.
    EXPECT_FALSE(written->startsWith(pdf));
    EXPECT_EQ(readAttachments(*written, u".vesk"_s, 1 << 20).files,
              (std::vector<PdfAttachment>{kFirst}));
}

TEST(PdfAttachmentsTest, AReaderListsTheAttachments) {
    if (QStringLiteral(VESK_PDFDETACH).isEmpty()) {
        GTEST_SKIP() << "the reader, poppler's pdfdetach, is a Linux program a Windows test "
                        "cannot start";
    }
    // Starting from the updated document makes a foreign reader follow the chain of
    // cross-reference sections as well.
    const auto written = withAttachments(onePageUpdated(), {kFirst, kSecond});
    ASSERT_TRUE(written.has_value());
    QTemporaryDir folder;
    QFile file(folder.filePath(u"ponuda.pdf"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*written);
    // Closing flushes the bytes to disk before the other process opens the file.
    file.close();
    QProcess detach;
    detach.start(QStringLiteral(VESK_PDFDETACH),
                 {u"-list"_s, u"-enc"_s, u"UTF-8"_s, file.fileName()});
    ASSERT_TRUE(detach.waitForFinished());
    const QString listed = QString::fromUtf8(detach.readAllStandardOutput());
    EXPECT_TRUE(listed.startsWith(u"2 embedded files"_s)) << listed.toStdString();
    EXPECT_TRUE(listed.contains(kFirst.fileName)) << listed.toStdString();
}

TEST(PdfAttachmentsTest, RefusesAFileLargerThanTheLimitWithoutDecodingItAll) {
    // 64 MB of zeros compress to a few kilobytes: the limit stops the decoding, not the file.
    const PdfAttachment large{u"velik.vesk"_s, {}, QByteArray(64 << 20, '\0')};
    const auto written = withAttachments(onePage(), {large});
    ASSERT_TRUE(written.has_value());
    // The whole PDF is smaller than the limit used below, so TooLarge can only come from the
    // decoded size of 64 x 1,048,576 bytes.
    EXPECT_LT(written->size(), 1 << 20);
    EXPECT_EQ(readAttachments(*written, u".vesk"_s, 1 << 20).outcome, AttachmentOutcome::TooLarge);
    EXPECT_TRUE(readAttachments(*written, u".vesk"_s, 1 << 20).files.empty());

    const auto exact = withAttachments(onePage(), {kSecond});
    ASSERT_TRUE(exact.has_value());
    // The limit is inclusive: the 5000 bytes of kSecond pass at 5000 and are refused at 4999.
    EXPECT_EQ(readAttachments(*exact, u".vesk"_s, 5000).outcome, AttachmentOutcome::Read);
    EXPECT_EQ(readAttachments(*exact, u".vesk"_s, 4999).outcome, AttachmentOutcome::TooLarge);
}

TEST(PdfAttachmentsTest, TellsADocumentWithoutAttachmentsFromADamagedOne) {
    // A sound document with nothing attached is a successful reading with an empty list, so
    // callers have to look at outcome to tell it from a failure.
    const AttachmentReading none = readAttachments(onePage(), u".vesk"_s, 1 << 20);
    EXPECT_EQ(none.outcome, AttachmentOutcome::Read);
    EXPECT_TRUE(none.files.empty());

    // A header followed by garbage, no bytes at all, and a real document cut off after 40 bytes.
    // Reading reports them as unreadable, and writing returns nullopt instead of a document.
    for (const QByteArray& damaged :
         {QByteArray("%PDF-1.4\ngarbage"), QByteArray(), onePage().left(40)}) {
        EXPECT_EQ(readAttachments(damaged, u".vesk"_s, 1 << 20).outcome,
                  AttachmentOutcome::Unreadable)
            << damaged.toStdString();
        EXPECT_EQ(withAttachments(damaged, {kFirst}), std::nullopt);
    }
    // The JSON that such an attachment holds is not taken for a PDF.
    EXPECT_FALSE(looksLikePdf("{\"format\": \"vesk-izracun\"}"));
}

} // namespace
} // namespace vesk
