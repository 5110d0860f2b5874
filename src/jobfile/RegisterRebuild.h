#pragma once

#include "register/OfferRegister.h"

#include <QString>

// The register of offers made again from the documents, which are its truth: every saved
// calculation (.vesk) and every PDF that carries its calculation under the program folder,
// replayed and recorded with the figures it prices at now. The entries of other documents,
// their statuses and their notes stay as they were.
namespace vesk {

struct RebuildOutcome {
    int recorded = 0;   // documents recorded
    QStringList passed; // documents that could not be read or replayed, with why
    QString failure;    // why the register was not written; empty when it was
};

RebuildOutcome rebuildRegister(OfferRegister& store, const QString& programFolder,
                               const QString& programVersion);

} // namespace vesk
