#pragma once

#include "commands/SettingsWriter.h"

#include <QString>

// The per-user settings: QSettings of organisation and application "Vesk", group
// "Startup", every value a text in the Croatian number form. Reads and writes go
// to the store at once; nothing is cached. A missing or unreadable value reads as
// its default.
namespace vesk {

namespace settingKey {
inline const QString satnica = QStringLiteral("Satnica");
inline const QString zadnjaStopa = QStringLiteral("ZadnjaStopa");
inline const QString izgled = QStringLiteral("Izgled");
inline const QString updateHost = QStringLiteral("updateHost");
inline const QString updateUser = QStringLiteral("updateUser");
inline const QString updateAllowPlainFtp = QStringLiteral("updateAllowPlainFtp");
inline const QString updateCaFile = QStringLiteral("updateCaFile");
inline const QString downloadPageUrl = QStringLiteral("downloadPageUrl");
inline const QString productPageUrl = QStringLiteral("productPageUrl");
inline const QString makerWebUrl = QStringLiteral("makerWebUrl");
inline const QString makerMailAddress = QStringLiteral("makerMailAddress");
} // namespace settingKey

class SettingsStore : public SettingsWriter {
public:
    QString read(const QString& key, const QString& fallback = {}) const;
    void write(const QString& key, const QString& text);

    // "Satnica": kuna per norm hour, rounded half to even; 100 when missing, unreadable
    // or outside the signed 16-bit range.
    int standardHourPrice() const;
    // The accepted entry, as the user typed it.
    void writeStandardHourPrice(const QString& typed) override;

    // "ZadnjaStopa": tax rate in percent; 25 when missing or unreadable.
    double vatRate() const;
    // Stored in its shown form ("12,5").
    void writeVatRate(double percent) override;

    // "Izgled": on only when the whole number read is 1.
    bool flatButtons() const;
    void writeFlatButtons(bool on);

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

private:
    bool readsAsOne(const QString& key) const;
};

} // namespace vesk
