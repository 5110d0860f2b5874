#pragma once

#include "pdfattach/QpdfEntries.h"

#include <QString>
#include <QStringList>

// The module vesk-qpdf (pdfattach/QpdfEntries.h), from the first of the module folders that
// holds one that may be loaded (ModuleFolders.h).
namespace vesk {

struct QpdfModuleEntries {
    qpdf_files::AttachEntry attach = nullptr; // both set, or neither
    qpdf_files::ReadEntry read = nullptr;
    QString failure; // when neither: where the module was looked for and why none was taken
};

QpdfModuleEntries loadQpdfModule(const QStringList& folders);

} // namespace vesk
