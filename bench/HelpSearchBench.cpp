// Full-text search in a help file of 400 pages that chmcmd builds at start (Debian package
// fp-utils): reading every page's text once, as the first search does, and one search after,
// beside its yardstick: a plain indexOf scan with a word-start check over the same folded
// pages (bench/help-search.sh prints the ratios).
#include "help/chm/ChmHelpFile.h"
#include "help/chm/HtmlText.h"
#include "help/chm/PageSearch.h"
#include "help/chm/PageText.h"
#include "help/chm/SearchText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Must stay above 7, or no page gets the rare word that searchARareWord looks for.
constexpr int kPages = 400;
constexpr int kParagraphs = 12; // about 4 KB of text a page

// Several words carry Croatian letters, so a query typed without them matches only through
// folding.
const char* const kWords[] = {"građevinska", "dozvola",    "nadzor",  "projekt",  "cijena",
                              "norma",       "sat",        "faza",    "izvedba",  "šećer",
                              "troškovnik",  "ugovor",     "naknada", "inženjer", "arhitekt",
                              "složenost",   "kategorija", "mjerilo", "ponuda",   "odstupanje"};

// The file is closed when the function returns, so each page is fully on disk before chmcmd
// starts.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The pages, a contents file and the project; the path of the built file, or empty.
QString buildHelpFile(const QTemporaryDir& folder) {
    const QDir dir(folder.path());
    QByteArray files;
    QByteArray contents = "<html><body><ul>\n";
    // The seed is fixed, so each run builds the same text and timings stay comparable.
    unsigned seed = 1;
    for (int page = 0; page < kPages; ++page) {
        QByteArray html = "<html><head><meta charset=\"utf-8\"><title>Stranica " +
                          QByteArray::number(page) + "</title></head><body>";
        for (int paragraph = 0; paragraph < kParagraphs; ++paragraph) {
            html += "<p>";
            for (int word = 0; word < 40; ++word) {
                // A linear congruential step that relies on unsigned wrap-around. The word comes
                // from the upper half because the low bits of such a generator repeat after short
                // cycles. The first step gives 1103527590, shifted 16838, modulo 20 is 18:
                // "ponuda".
                seed = seed * 1103515245u + 12345u;
                html += kWords[(seed >> 16) % std::size(kWords)];
                html += ' ';
            }
            html += "</p>\n";
        }
        // True for pages 7, 57 and so on up to 357, so 8 of the 400 pages hold the rare word.
        if (page % 50 == 7)
            html += "<p>rijetkarijec</p>";
        html += "</body></html>\n";
        const QByteArray name = "s" + QByteArray::number(page) + ".htm";
        write(dir.filePath(QString::fromLatin1(name)), html);
        // The same relative name goes into the project's file list and the contents entry; both
        // resolve against the folder chmcmd runs in.
        files += name + '\n';
        contents += R"(<li><object type="text/sitemap"><param name="Name" value="Stranica )" +
                    QByteArray::number(page) + R"("><param name="Local" value=")" + name +
                    "\"></object>\n";
    }
    write(dir.filePath(QStringLiteral("sadrzaj.hhc")), contents + "</ul></body></html>\n");
    write(dir.filePath(QStringLiteral("mjera.hhp")),
          "[OPTIONS]\nCompiled file=mjera.chm\nContents file=sadrzaj.hhc\nDefault topic=s0.htm\n"
          "Language=0x41a\nTitle=Mjera\n\n[FILES]\n" +
              files);
    // An empty path is how a missing tool is reported; openHelpFile turns it into a skipped
    // benchmark.
    const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
    if (chmcmd.isEmpty())
        return {};
    QProcess compiler;
    compiler.setWorkingDirectory(folder.path());
    compiler.start(chmcmd, {QStringLiteral("mjera.hhp")});
    // Waits up to five minutes. Whether the build worked is judged below by the presence of the
    // file, not by the exit code.
    compiler.waitForFinished(300000);
    const QString built = dir.filePath(QStringLiteral("mjera.chm"));
    return QFile::exists(built) ? built : QString();
}

// The order of the fields matters: path is initialised by building inside folder, so folder has to
// exist first. The folder deletes itself with the struct, which therefore has to outlive every
// open help file.
struct HelpFile {
    QTemporaryDir folder;
    QString path = buildHelpFile(folder);
};

const HelpFile& helpFile() {
    // Built on the first call and shared by all benchmarks after it, so chmcmd runs once per
    // process. That call comes from openHelpFile, before any timed loop.
    static const std::unique_ptr<HelpFile> kFile = std::make_unique<HelpFile>();
    return *kFile;
}

// Gives each benchmark its own open file. On null the benchmark is already marked as skipped, and
// the caller has to return before using the file.
std::unique_ptr<vesk::chm::ChmHelpFile> openHelpFile(benchmark::State& bench) {
    vesk::chm::HelpFileError error = vesk::chm::HelpFileError::None;
    auto file =
        helpFile().path.isEmpty() ? nullptr : vesk::chm::ChmHelpFile::open(helpFile().path, error);
    if (!file)
        bench.SkipWithError("no help file: chmcmd (fp-utils) is missing or failed");
    return file;
}

void readEveryPage(benchmark::State& bench) {
    std::unique_ptr<vesk::chm::ChmHelpFile> file = openHelpFile(bench);
    if (!file)
        return;
    for (auto _ : bench) {
        // Built anew in each iteration, since gathering the text is the cost measured here.
        const vesk::chm::PageSearch search = vesk::chm::PageSearch::fromHelpFile(*file);
        benchmark::DoNotOptimize(search.pageCount());
    }
    bench.counters["pages"] = double(file->pagePaths().size());
}
BENCHMARK(readEveryPage)->Unit(benchmark::kMillisecond);

void searchTwoWords(benchmark::State& bench) {
    std::unique_ptr<vesk::chm::ChmHelpFile> file = openHelpFile(bench);
    if (!file)
        return;
    // Prepared outside the loop, so only find is timed.
    const vesk::chm::PageSearch search = vesk::chm::PageSearch::fromHelpFile(*file);
    qsizetype hits = 0;
    for (auto _ : bench) {
        // The first word lacks the diacritic and the ending of "građevinska", so it exercises both
        // folding and matching by word start.
        hits = search.find(QStringLiteral("gradevinsk nadzor")).size();
        benchmark::DoNotOptimize(hits);
    }
    bench.counters["hits"] = double(hits);
}
BENCHMARK(searchTwoWords)->Unit(benchmark::kMillisecond);

void searchARareWord(benchmark::State& bench) {
    std::unique_ptr<vesk::chm::ChmHelpFile> file = openHelpFile(bench);
    if (!file)
        return;
    const vesk::chm::PageSearch search = vesk::chm::PageSearch::fromHelpFile(*file);
    for (auto _ : bench)
        benchmark::DoNotOptimize(search.find(QStringLiteral("rijetkarijec")).size());
}
BENCHMARK(searchARareWord)->Unit(benchmark::kMillisecond);

// The yardstick: every page's folded text scanned for each word with indexOf, a hit counted
// where it starts a word, the pages that hold every word kept.
std::vector<QString> foldedPages(vesk::chm::ChmHelpFile& file) {
    std::vector<QString> pages;
    for (const QString& path : file.pagePaths()) {
        // A page that cannot be read is left out, so the result may be shorter than pagePaths.
        if (const std::optional<QByteArray> bytes = file.readObject(path)) {
            const vesk::chm::PlainPage page =
                vesk::chm::plainPage(vesk::chm::decodePage(*bytes, file.encoding()));
            // The line break keeps the title's last word from running into the first word of the
            // text.
            pages.push_back(vesk::foldForSearch(page.title + u'\n' + page.text));
        }
    }
    return pages;
}

// Words are compared as they stand, so they must already be folded. None may be empty: the search
// position would then never advance.
qsizetype plainScan(const std::vector<QString>& pages, const QStringList& words) {
    qsizetype found = 0;
    for (const QString& page : pages) {
        bool all = true;
        for (const QString& word : words) {
            // Counts every occurrence instead of stopping at the first, so each page is scanned to
            // its end.
            int count = 0;
            for (qsizetype at = page.indexOf(word); at >= 0;
                 at = page.indexOf(word, at + word.size())) {
                // The test for position 0 comes first, as there is no character before it to look
                // at. "nadzor" counts at the start of a page or after a space, but not inside
                // "xnadzor".
                count += at == 0 || !page[at - 1].isLetterOrNumber() ? 1 : 0;
            }
            // A missing word does not end the loop; the remaining words are still scanned.
            all = all && count > 0;
        }
        found += all ? 1 : 0;
    }
    return found;
}

void plainScanBaseline(benchmark::State& bench, const QStringList& words) {
    std::unique_ptr<vesk::chm::ChmHelpFile> file = openHelpFile(bench);
    if (!file)
        return;
    // Reading and folding happen before the loop, so the baseline times the scan alone.
    const std::vector<QString> pages = foldedPages(*file);
    for (auto _ : bench)
        benchmark::DoNotOptimize(plainScan(pages, words));
}

void plainScanTwoWords(benchmark::State& bench) {
    // The same two words as searchTwoWords, written in folded form because plainScan does not fold
    // them.
    plainScanBaseline(bench, {QStringLiteral("gradevinsk"), QStringLiteral("nadzor")});
}
BENCHMARK(plainScanTwoWords)->Unit(benchmark::kMillisecond);

void plainScanARareWord(benchmark::State& bench) {
    plainScanBaseline(bench, {QStringLiteral("rijetkarijec")});
}
BENCHMARK(plainScanARareWord)->Unit(benchmark::kMillisecond);

} // namespace
