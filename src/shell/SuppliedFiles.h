#pragma once

#include "commands/SuppliedFiles.h"

#include <QString>
#include <QStringList>

// Where an installed or portable program keeps the documents it comes with.
namespace vesk {

// The folders searched after the program folder: the executable's own folder (the documents
// installed beside the program) and the data folder of an installed program,
// "<prefix>/share/vesk" for an executable in "<prefix>/bin".
QStringList installedDocumentFolders(const QString& executableFolder);

// The same for the running program; needs a QCoreApplication.
QStringList installedDocumentFolders();

} // namespace vesk
