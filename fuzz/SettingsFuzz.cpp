// The settings file as a user may have edited it by hand: every value reads as a sound number
// or its default, and a stored text reads back as the same text.
#include "FuzzSupport.h"
#include "engine/NumberFormat.h"
#include "shell/SettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>

namespace {

std::unique_ptr<QTemporaryDir> configHome;
QString settingsFile;
long generation = 0;

// QSettings keeps a parsed file while its size and time stay the same; every input gets a
// time of its own so that it is read afresh.
void storeFile(QByteArrayView bytes) {
    QFile file(settingsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size()) {
        std::abort();
    }
    file.close();
    const std::timespec stamp{1'000'000'000 + ++generation, 0};
    const std::timespec times[2] = {stamp, stamp};
    if (utimensat(AT_FDCWD, QFile::encodeName(settingsFile).constData(), times, 0) != 0) {
        std::abort();
    }
}

} // namespace

// Qt reads an "@Variant(...)" value with QDataStream, which reserves as much memory as the
// file claims, gigabytes at times; the program then gets the memory untouched, or a null
// pointer, and Qt drops the value. Here any request above 512 MB gets the null pointer at once:
// the sanitizer would otherwise write the shadow of the whole untouched block (2.4 GB for a
// claimed 19 GB list) and the run would end out of memory.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:max_allocation_size_mb=512";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every write of QSettings syncs to the disk; in memory a run tries far more files.
    const QString memory = QStringLiteral("/dev/shm");
    configHome = QDir(memory).exists()
                     ? std::make_unique<QTemporaryDir>(memory + QStringLiteral("/vesk-fuzz-XXXXXX"))
                     : std::make_unique<QTemporaryDir>();
    if (!configHome->isValid() || !QDir(configHome->path()).mkdir(QStringLiteral("Vesk"))) {
        std::abort();
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome->path()));
    settingsFile = configHome->filePath(QStringLiteral("Vesk/Vesk.conf"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace key = vesk::setting_key;
    storeFile(vesk::fuzz::fuzzBytes(data, size));
    vesk::SettingsStore store;

    const int price = store.standardHourPrice();
    VESK_FUZZ_CHECK(price >= 0 && price <= vesk::kHighestHourPrice);
    const double rate = store.vatRate();
    VESK_FUZZ_CHECK(std::isfinite(rate) && rate >= 0.0 && rate <= vesk::kHighestVatRate);
    store.flatButtons();
    store.updateAllowPlainFtp();
    for (const QString& text : {store.updateHost(), store.updateUser(), store.updateCaFile(),
                                store.downloadPageUrl(), store.makerMailAddress()}) {
        VESK_FUZZ_CHECK(text == text.trimmed());
    }

    // What the program writes back over the hand-edited file.
    const QString typed = store.read(key::kSatnica);
    store.writeStandardHourPrice(typed);
    VESK_FUZZ_CHECK(store.read(key::kSatnica) == typed);
    VESK_FUZZ_CHECK(store.standardHourPrice() == price);
    store.writeVatRate(rate);
    VESK_FUZZ_CHECK(store.vatRate() == vesk::shownValue(rate, vesk::NumberPattern::General));
    return 0;
}
