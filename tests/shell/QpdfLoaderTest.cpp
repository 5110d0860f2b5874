/*
 * Loads the qpdf module at run time and calls its two entries through pointers. The PDF text that
 * attach writes is passed straight to read, so one test covers the round trip in memory; the other
 * checks what the loader returns when there is no module.
 */
#include "shell/QpdfLoader.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using qpdf_files::NamedFile;
using qpdf_files::Outcome;

// ASSERT cannot be used in a function that returns a value, so an unreadable file is noted as a
// failure and gives an empty string.
std::string onePage() {
    QFile file(QStringLiteral(VESK_ONE_PAGE_PDF));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

// The programs' qpdf: the module's entries attach a file and read it back.
TEST(QpdfLoaderTest, TheModuleAttachesAndReadsBack) {
    const QpdfModuleEntries entries = loadQpdfModule({QStringLiteral(VESK_MODULE_BUILD_FOLDER)});
    // Both pointers are asserted before use, as calling a null one would crash the test run.
    ASSERT_NE(entries.attach, nullptr) << entries.failure.toStdString();
    ASSERT_NE(entries.read, nullptr);
    const std::string pdf = onePage();
    const std::vector<NamedFile> files{{"ponuda br 3 - 1.vesk", "Izračun", "{}\n"}};
    std::string written;
    ASSERT_TRUE(entries.attach(&pdf, &files, &written));

    const std::function<bool(const std::string&)> all = [](const std::string&) { return true; };
    std::vector<NamedFile> found;
    EXPECT_EQ(entries.read(&written, &all, 1 << 20, &found), Outcome::Read);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].name, files[0].name);
    EXPECT_EQ(found[0].bytes, files[0].bytes);

    // Starts like a PDF but has no objects behind the header, so both entries must refuse it.
    const std::string damaged = "%PDF-1.4 nije PDF";
    EXPECT_FALSE(entries.attach(&damaged, &files, &written));
    EXPECT_EQ(entries.read(&damaged, &all, 1 << 20, &found), Outcome::Unreadable);
}

TEST(QpdfLoaderTest, WithoutTheModuleNeitherEntryIsGivenAndTheFailureSaysWhere) {
    const QString missing = QDir::tempPath() + QStringLiteral("/nema-modula");
    const QpdfModuleEntries entries = loadQpdfModule({missing});
    EXPECT_EQ(entries.attach, nullptr);
    EXPECT_EQ(entries.read, nullptr);
    EXPECT_TRUE(entries.failure.contains(QStringLiteral("vesk-qpdf")))
        << entries.failure.toStdString();
    EXPECT_TRUE(entries.failure.contains(QDir::toNativeSeparators(missing)))
        << entries.failure.toStdString();
}

} // namespace
} // namespace vesk
