#pragma once

#include <QString>
#include <QStringList>

// The documents that come with the program (help files, regulations) are looked for in a
// list of folders, the program folder first; the first folder that holds the file wins.
namespace vesk {

// The help files that come with the program, relative to the folders searched.
inline const QString kRegulationsHelpFile = QStringLiteral("Pravilnici/Pravilnici.chm");
inline const QString kDeviationsHelpFile = QStringLiteral("Pravilnici/Odstupanja.chm");
inline const QString kManualFile = QStringLiteral("Vesk.chm");

// The file's absolute path in the platform's form, or empty when no folder holds it.
// `relativePath` separates its folders with "/" ("Pravilnici/Pravilnici.chm"); empty
// folders in the list are skipped.
QString findSuppliedFile(const QStringList& folders, const QString& relativePath);

} // namespace vesk
