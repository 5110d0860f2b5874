// The register of offers at a hundred thousand entries: reading them all from the file and
// filtering them with a search (what "vesk-calc register --search" and the window's first
// look do), filtering the entries the window holds as a letter is typed, and the write one
// document adds. Run: build/bench/register_bench
#include "register/OfferRegister.h"
#include "register/RegisterFilter.h"
#include "text/SearchFolding.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace vesk;

constexpr int kEntries = 100000;

const QStringList kPlaces{u"Zagreb"_s,  u"Split"_s,   u"Đakovo"_s, u"Osijek"_s,
                          u"Čakovec"_s, u"Šibenik"_s, u"Rijeka"_s, u"Požega"_s};

DocumentRecord recordNumber(int n) {
    DocumentRecord record;
    record.document = u"/home/ured/Vesk/Ispisi/posao %1.txt"_s.arg(n);
    record.kind = static_cast<DocumentKind>(n % 4);
    record.date = QDate(2020, 1, 1).addDays(n % 1800);
    record.jobName = u"Stambena zgrada %1, %2"_s.arg(n).arg(kPlaces.at(n % kPlaces.size()));
    record.services = {{u"Avisoko"_s, u"ARHITEKTONSKI PROJEKT ZGRADE"_s}};
    record.value = 1000000.0 + n;
    record.valueCurrency = u"€"_s;
    record.chosenCents = 100000 + n;
    record.vatCents = record.chosenCents / 4;
    record.totalCents = record.chosenCents + record.vatCents;
    record.currency = n % 3 == 0 ? u"kn"_s : u"€"_s;
    record.files = {record.document};
    return record;
}

struct Filled {
    QTemporaryDir folder;
    std::unique_ptr<OfferRegister> store;

    Filled() {
        store = std::move(OfferRegister::open(folder.filePath(u"r.sqlite"_s)).store);
        QList<DocumentRecord> records;
        for (int n = 0; n < kEntries; ++n) {
            records.append(recordNumber(n));
        }
        store->recordAll(records);
    }
};

Filled& filled() {
    static Filled kFilled;
    return kFilled;
}

const RegisterFilter kSearch{std::nullopt, QDate(2021, 1, 1), std::nullopt, u"djakovo zgrada"_s};

void listAndFilter(benchmark::State& state) {
    OfferRegister& store = *filled().store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.entries(kSearch));
    }
}
BENCHMARK(listAndFilter)->Unit(benchmark::kMillisecond);

// What the window reads once when it opens.
void listEveryEntry(benchmark::State& state) {
    OfferRegister& store = *filled().store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.entries());
    }
}
BENCHMARK(listEveryEntry)->Unit(benchmark::kMillisecond);

// The window folds each entry's text once when it reads them; a typed letter filters again.
void filterHeldEntries(benchmark::State& state) {
    const QList<RegisterEntry> all = *filled().store->entries();
    QStringList folded;
    for (const RegisterEntry& entry : all) {
        folded.append(foldForSearch(searchText(entry)));
    }
    for (auto _ : state) {
        const EntryMatcher matcher(kSearch);
        int shown = 0;
        for (qsizetype i = 0; i < all.size(); ++i) {
            shown += matcher.matches(all.at(i), &folded.at(i)) ? 1 : 0;
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(filterHeldEntries)->Unit(benchmark::kMillisecond);

// What storing a document adds: its entry written, in a transaction of its own, beside the
// hundred thousand.
void recordOneDocument(benchmark::State& state) {
    OfferRegister& store = *filled().store;
    int n = kEntries;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.record(recordNumber(n++)));
    }
}
BENCHMARK(recordOneDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
