#pragma once

class QCoreApplication;

// Qt's own texts in Croatian (file, print and input dialogs, standard buttons), from the
// translations Qt installs (Debian: qt6-translations-l10n). False when none was found; the
// dialogs then keep Qt's English.
namespace vesk {

bool installCroatianQtTexts(QCoreApplication& application);

} // namespace vesk
