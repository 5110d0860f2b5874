// The register made again from a program folder: saved calculations, a PDF of each kind that
// carries its calculation, and what cannot be replayed passed over with its reason.
#include "jobfile/RegisterRebuild.h"

#include "ApplicationEnvironment.h"
#include "QtPrinters.h"
#include "pdfattach/PdfAttachments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

// Qt SQL finds its SQLite driver through the application.
[[maybe_unused]] const auto* const kEnvironment = testing_support::registerEnvironment(
    new testing_support::ApplicationEnvironment<QCoreApplication>("jobfile_tests"));

// Gives an empty array when the file can't be opened, so a caller has to check the result before
// using it, as the test does with isEmpty().
QByteArray seed(const QString& name) {
    QFile file(QStringLiteral(VESK_JOB_SEEDS) + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, because QFile::open does not create them. An ASSERT returns from
// this helper alone: a failure is recorded, but the calling test runs on.
void write(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(RegisterRebuildTest, RecordsEveryDocumentThatCarriesItsCalculation) {
    QTemporaryDir folder;
    const QString program = folder.filePath(u"program"_s);
    const QByteArray design = seed(u"design.vesk"_s);
    ASSERT_FALSE(design.isEmpty());
    write(program + u"/Ispisi/kuca.vesk"_s, design);
    QFile page(QStringLiteral(VESK_ONE_PAGE_PDF));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray onePage = page.readAll();
    // The same calculation is attached twice under two names. That is why the offer is later
    // expected to have 2 services and twice the chosen cents of the single saved calculation.
    const auto offer = withAttachments(onePage, {{u"ponuda br 7 - 1.vesk"_s, {}, design},
                                                 {u"ponuda br 7 - 2.vesk"_s, {}, design}});
    ASSERT_TRUE(offer);
    write(program + u"/Ponude/ponuda br 7.pdf"_s, *offer);
    write(program + u"/Ispisi/tudi.pdf"_s, onePage);            // no calculation: not a document
    write(program + u"/Ispisi/pokvaren.vesk"_s, "{\"format\""); // passed over, with why

    // The register lies in data, beside the program folder and not in it, so it is not among the
    // files being gone through.
    RegisterOpening opening = OfferRegister::open(folder.filePath(u"data/r.sqlite"_s));
    ASSERT_TRUE(opening.store);
    const RebuildOutcome outcome = rebuildRegister(*opening.store, program, u"0.1.0"_s);
    EXPECT_EQ(outcome.failure, QString());
    // Two out of four files count: kuca.vesk and the offer's PDF. The PDF without a calculation is
    // neither recorded nor listed as passed over, while the broken .vesk appears in passed with
    // its name in front of the reason.
    EXPECT_EQ(outcome.recorded, 2);
    ASSERT_EQ(outcome.passed.size(), 1);
    EXPECT_TRUE(outcome.passed.first().contains(u"pokvaren.vesk: "_s))
        << outcome.passed.first().toStdString();

    const QList<RegisterEntry> entries = *opening.store->entries();
    ASSERT_EQ(entries.size(), 2);
    // Dereferences what find_if returns, so an entry of the asked kind must exist. The size check
    // above comes first for that reason.
    const auto entryOf = [&](DocumentKind kind) {
        return *std::find_if(entries.begin(), entries.end(),
                             [&](const RegisterEntry& e) { return e.record.kind == kind; });
    };
    const DocumentRecord calculation = entryOf(DocumentKind::Calculation).record;
    const DocumentRecord offered = entryOf(DocumentKind::Offer).record;
    EXPECT_EQ(calculation.document, QDir(program).filePath(u"Ispisi/kuca.vesk"_s));
    EXPECT_GT(calculation.chosenCents, 0);
    // The offer is known by the path of its text file, although this test wrote just the PDF. The
    // files list below names what is really on the disk.
    EXPECT_EQ(offered.document, QDir(program).filePath(u"Ponude/ponuda br 7.txt"_s));
    EXPECT_EQ(offered.offerNumber, u"7"_s);
    EXPECT_EQ(offered.services.size(), 2);
    EXPECT_EQ(offered.chosenCents, 2 * calculation.chosenCents);
    EXPECT_EQ(offered.files, QStringList{QDir(program).filePath(u"Ponude/ponuda br 7.pdf"_s)})
        << "the offer's text file is not there";

    // Again: the same two entries, their statuses kept.
    ASSERT_EQ(opening.store->setStatus(entryOf(DocumentKind::Offer).id, OfferStatus::Accepted),
              QString());
    // The count is of documents recorded, not of new rows: a second pass gives 2 again while the
    // register still holds two entries.
    EXPECT_EQ(rebuildRegister(*opening.store, program, u"0.1.0"_s).recorded, 2);
    const QList<RegisterEntry> again = *opening.store->entries();
    ASSERT_EQ(again.size(), 2);
    for (const RegisterEntry& entry : again) {
        // The offer keeps the Accepted set between the two passes. The calculation's status was
        // never touched here, so it is still InProgress.
        EXPECT_EQ(entry.status, entry.record.kind == DocumentKind::Offer ? OfferStatus::Accepted
                                                                         : OfferStatus::InProgress);
    }
}

} // namespace
} // namespace vesk
