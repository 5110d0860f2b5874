/*
 * Reads and writes the program's settings as text, opening QSettings afresh for each access, so
 * the object itself holds no state. A typed reader fetches the raw text and passes it to a
 * converter in the unnamed namespace, which yields a number, price, currency or rate and puts a
 * default in place of text it cannot use. calculationSettings() runs the same converters over a
 * single opening, so its figures agree with those of the separate readers. Writers store text
 * without checking it here; the limits are applied on reading.
 */
#include "SettingsStore.h"

#include "commands/NumberEntry.h"
#include "engine/Currency.h"
#include "engine/NumberFormat.h"
#include "engine/Rounding.h"
#include "platform/SettingsPresence.h"

#include <QSettings>
#include <QStringList>
#include <cmath>
#include <optional>

namespace vesk {
namespace {

const QString kApplication = QStringLiteral("Vesk");
const QString kSection = QStringLiteral("Startup");
// CalculationSettings repeats these two figures as its member defaults, so change both places
// together.
constexpr int kDefaultHourPrice = 100;
constexpr double kDefaultVatRate = 25.0;

std::optional<double> readNumber(const QString& text) {
    const std::optional<double> value = parseShownNumber(text);
    // NaN must be stopped here: it compares false with both limits in the range checks below and
    // would pass them.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

// A key of the group the store has begun.
QString readFrom(const QSettings& settings, const QString& key, const QString& fallback = {}) {
    const QVariant value = settings.value(key);
    // Only a missing key gives the fallback; a key stored with an empty text gives that empty
    // text.
    if (!value.isValid()) {
        return fallback;
    }
    // An unquoted "120,6" edited into the file by hand reads back as a list.
    if (value.typeId() == QMetaType::QStringList) {
        // The list holds "120" and "6"; joining them with a comma restores "120,6".
        return value.toStringList().join(u',');
    }
    return value.toString();
}

int standardHourPriceOf(const QString& stored) {
    const std::optional<double> value = readNumber(stored);
    if (!value) {
        return kDefaultHourPrice;
    }
    // Rounding comes before the range check, so "-0,4" counts as 0 and is accepted. The check must
    // precede the cast, because converting a double that int cannot hold is undefined.
    const double whole = roundHalfEven(*value);
    if (whole < 0.0 || whole > kHighestHourPrice) {
        return kDefaultHourPrice;
    }
    return static_cast<int>(whole);
}

TypedPrice euroHourPriceOf(const QString& stored, int standardHourPrice) {
    const std::optional<double> entry = euroPriceEntry(stored.trimmed());
    // A negative entry is treated like a missing one. The shown text is then made from the chosen
    // number, not copied from the store.
    const double euro = entry && *entry >= 0.0 ? *entry : euroPriceOfKuna(standardHourPrice);
    return {euro, formatNumber(euro, NumberPattern::Cents)};
}

Currency workingCurrencyOf(const QString& stored) {
    return workingCurrencyOfCode(stored.trimmed()).value_or(Currency::Kuna);
}

double vatRateOf(const QString& stored) {
    const std::optional<double> rate = readNumber(stored);
    if (!rate || *rate < 0.0 || *rate > kHighestVatRate) {
        return kDefaultVatRate;
    }
    return *rate;
}

} // namespace

QString SettingsStore::read(const QString& key, const QString& fallback) const {
    QSettings settings(kApplication, kApplication);
    settings.beginGroup(kSection);
    return readFrom(settings, key, fallback);
}

CalculationSettings SettingsStore::calculationSettings() const {
    QSettings settings(kApplication, kApplication);
    settings.beginGroup(kSection);
    // Read first because the euro price below falls back on it.
    const int hourPrice = standardHourPriceOf(readFrom(settings, setting_key::kSatnica));
    return {hourPrice, vatRateOf(readFrom(settings, setting_key::kZadnjaStopa)),
            workingCurrencyOf(readFrom(settings, setting_key::kValuta)),
            euroHourPriceOf(readFrom(settings, setting_key::kSatnicaEUR), hourPrice)};
}

QString SettingsStore::location() const {
    return QSettings(kApplication, kApplication).fileName();
}

bool SettingsStore::write(const QString& key, const QString& text) {
    QSettings settings(kApplication, kApplication);
    settings.beginGroup(kSection);
    settings.setValue(key, text);
    // setValue() reports nothing itself; sync() forces the write out, so that status() can tell
    // whether it failed.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

int SettingsStore::standardHourPrice() const {
    return standardHourPriceOf(read(setting_key::kSatnica));
}

bool SettingsStore::writeStandardHourPrice(const QString& typed) {
    // The text is kept as typed and rounded only on reading: "100,5" stays in the store while
    // standardHourPrice() returns 100.
    return write(setting_key::kSatnica, typed);
}

TypedPrice SettingsStore::euroHourPrice() const {
    // The kuna price is read anew each time, so without a usable euro price the result follows
    // every change of the kuna one.
    return euroHourPriceOf(read(setting_key::kSatnicaEUR), standardHourPrice());
}

bool SettingsStore::writeEuroHourPrice(const QString& shown) {
    return write(setting_key::kSatnicaEUR, shown);
}

Currency SettingsStore::workingCurrency() const {
    return workingCurrencyOf(read(setting_key::kValuta));
}

bool SettingsStore::writeWorkingCurrency(Currency currency) {
    return write(setting_key::kValuta, workingCurrencyCode(currency));
}

bool SettingsStore::firstStart() const {
    const QSettings settings(kApplication, kApplication);
    return !settingsStored(settings);
}

double SettingsStore::vatRate() const {
    return vatRateOf(read(setting_key::kZadnjaStopa));
}

bool SettingsStore::writeVatRate(double percent) {
    return write(setting_key::kZadnjaStopa, formatNumber(percent, NumberPattern::General));
}

bool SettingsStore::readsAsOne(const QString& key) const {
    const std::optional<double> value = readNumber(read(key));
    // Rounding makes "1,4" count as one, while "0,5" goes to 0 and "1,5" to 2; text that is no
    // number counts as off.
    return value && roundHalfEven(*value) == 1.0;
}

bool SettingsStore::flatButtons() const {
    return readsAsOne(setting_key::kIzgled);
}

bool SettingsStore::writeFlatButtons(bool on) {
    return write(setting_key::kIzgled, on ? QStringLiteral("1") : QStringLiteral("0"));
}

QString SettingsStore::updateHost() const {
    return read(setting_key::kUpdateHost).trimmed();
}

QString SettingsStore::updateUser() const {
    return read(setting_key::kUpdateUser).trimmed();
}

bool SettingsStore::updateAllowPlainFtp() const {
    return readsAsOne(setting_key::kUpdateAllowPlainFtp);
}

QString SettingsStore::updateCaFile() const {
    return read(setting_key::kUpdateCaFile).trimmed();
}

QString SettingsStore::downloadPageUrl() const {
    return read(setting_key::kDownloadPageUrl).trimmed();
}

QString SettingsStore::productPageUrl() const {
    return read(setting_key::kProductPageUrl).trimmed();
}

QString SettingsStore::makerWebUrl() const {
    return read(setting_key::kMakerWebUrl).trimmed();
}

QString SettingsStore::makerMailAddress() const {
    return read(setting_key::kMakerMailAddress).trimmed();
}

} // namespace vesk
