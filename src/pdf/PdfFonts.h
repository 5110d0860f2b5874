#pragma once

#include <QString>
#include <QStringList>

// The documents' font, DejaVu Sans, comes with the program: "fonts/" beside the executable (a
// build, a portable copy, the Windows bundle), else "<prefix>/share/vesk/fonts" for a program
// in "<prefix>/bin". It is loaded once, before the first document is drawn, so that a document
// looks the same on every machine whatever fonts it has.
namespace vesk {

inline const QString kDocumentFontFamily = QStringLiteral("DejaVu Sans");
inline const QStringList kDocumentFontFiles{QStringLiteral("DejaVuSans.ttf"),
                                            QStringLiteral("DejaVuSans-Bold.ttf")};

// The folders looked in, in order, for an executable in `executableFolder`.
QStringList documentFontFolders(const QString& executableFolder);

// The font files found, each from the first folder that holds it.
QStringList documentFontPaths(const QString& executableFolder);

// Loads the files of the running program's folders once (needs a QGuiApplication); true when
// every file was found and loaded. Without them the system's fonts serve.
bool loadDocumentFonts();

} // namespace vesk
