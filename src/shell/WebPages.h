#pragma once

#include "model/Desktop.h"
#include "shell/SettingsStore.h"

#include <QString>

// The maker's web pages, opened with the user's browser. Only http and https
// addresses are opened; anything else (a file, a program, an empty setting) is not.
namespace vesk {

bool isWebAddress(const QString& address);

// False when the address is not a web address or the browser did not open.
bool openWebAddress(Desktop& desktop, const QString& address);

// "Vesk na &Web-u": the product page.
bool openProductPage(Desktop& desktop, const SettingsStore& settings);

// "&Odmah" after a newer archive was found: the download page.
bool openDownloadPage(Desktop& desktop, const SettingsStore& settings);

} // namespace vesk
