#pragma once

#include <QString>
#include <QStringList>

// The documents that come with the program (help files, regulations) are looked for in a
// list of folders, the program folder first; the first folder that holds the file wins.
namespace vesk {

// The file's absolute path in the platform's form, or empty when no folder holds it.
// `relativePath` separates its folders with "/" ("Pravilnici/Pravilnici.chm"); empty
// folders in the list are skipped.
QString findSuppliedFile(const QStringList& folders, const QString& relativePath);

// The folders searched after the program folder: the executable's own folder (the documents
// installed beside the program) and the data folder of an installed program,
// "<prefix>/share/vesk" for an executable in "<prefix>/bin".
QStringList installedDocumentFolders(const QString& executableFolder);

// The same for the running program; needs a QCoreApplication.
QStringList installedDocumentFolders();

} // namespace vesk
