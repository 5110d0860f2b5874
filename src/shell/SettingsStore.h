#pragma once

#include "commands/SettingsWriter.h"
#include "engine/CalcState.h"
#include "engine/Tax.h"

#include <QString>

// The per-user settings: QSettings of organisation and application "Vesk", group
// "Startup", every value a text in the Croatian number form. Reads and writes go
// to the store at once; nothing is cached. A missing or unreadable value reads as
// its default.
namespace vesk {

namespace setting_key {
inline const QString kSatnica = QStringLiteral("Satnica");
inline const QString kSatnicaEUR = QStringLiteral("SatnicaEUR");
inline const QString kValuta = QStringLiteral("Valuta");
inline const QString kZadnjaStopa = QStringLiteral("ZadnjaStopa");
inline const QString kIzgled = QStringLiteral("Izgled");
inline const QString kUpdateHost = QStringLiteral("updateHost");
inline const QString kUpdateUser = QStringLiteral("updateUser");
inline const QString kUpdateAllowPlainFtp = QStringLiteral("updateAllowPlainFtp");
inline const QString kUpdateCaFile = QStringLiteral("updateCaFile");
inline const QString kDownloadPageUrl = QStringLiteral("downloadPageUrl");
inline const QString kProductPageUrl = QStringLiteral("productPageUrl");
inline const QString kMakerWebUrl = QStringLiteral("makerWebUrl");
inline const QString kMakerMailAddress = QStringLiteral("makerMailAddress");
} // namespace setting_key

// What a calculation starts from, as the readers below give each.
struct CalculationSettings {
    int standardHourPrice = 100;
    double vatRate = 25.0;
    Currency workingCurrency = Currency::Kuna;
    TypedPrice euroHourPrice;
};

class SettingsStore : public SettingsWriter {
public:
    // Read in one opening of the store: each read of its own looks for the settings files.
    CalculationSettings calculationSettings() const;

    QString read(const QString& key, const QString& fallback = {}) const;
    // False when the store could not be written (its folder read-only or missing).
    bool write(const QString& key, const QString& text);

    // "Satnica": kuna per norm hour, rounded half to even; 100 when missing, unreadable
    // or outside 0 to kHighestHourPrice (a stored value beyond it reads as the default).
    int standardHourPrice() const;
    // The accepted entry, as the user typed it.
    bool writeStandardHourPrice(const QString& typed) override;

    // "SatnicaEUR": euro per norm hour to the cent; when missing or unreadable, the kuna
    // price at the fixed rate, rounded to the cent.
    TypedPrice euroHourPrice() const;
    bool writeEuroHourPrice(const QString& shown) override;

    // "Valuta": Euro for "EUR", Kuna for anything else or a missing key.
    Currency workingCurrency() const;
    bool writeWorkingCurrency(Currency currency) override;
    // No settings file yet: the very first start of the program.
    bool firstStart() const;

    // "ZadnjaStopa": tax rate in percent; 25 when missing, unreadable or outside 0 to
    // kHighestVatRate.
    double vatRate() const;
    // Stored in its shown form ("12,5").
    bool writeVatRate(double percent) override;

    // "Izgled": on only when the whole number read is 1.
    bool flatButtons() const;
    bool writeFlatButtons(bool on);

    // The update server and the maker's addresses; none has a built-in value.
    // The host may carry a port ("ftp.example.hr:2121").
    QString updateHost() const;
    QString updateUser() const;
    // Plain FTP only when this reads 1; otherwise the server must offer TLS.
    bool updateAllowPlainFtp() const;
    // A PEM file of certificates to trust for the update server; empty for the system's.
    QString updateCaFile() const;
    QString downloadPageUrl() const;
    QString productPageUrl() const;
    QString makerWebUrl() const;
    QString makerMailAddress() const;

    // The file that holds the settings, where the user sets the update server.
    QString location() const;

private:
    bool readsAsOne(const QString& key) const;
};

} // namespace vesk
