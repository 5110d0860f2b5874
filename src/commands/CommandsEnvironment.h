#pragma once

#include "DeviationsRunner.h"
#include "SettingsWriter.h"
#include "SuppliedFiles.h"
#include "WindowControl.h"
#include "documents/CalculationSource.h"
#include "documents/Clock.h"
#include "model/Desktop.h"
#include "model/HelpViewer.h"
#include "model/PrintCommands.h"
#include "register/OfferRecorder.h"

#include <QString>
#include <QStringList>

// What the commands need of the world around the calculation. The references must outlive
// the Commands object that holds them.
namespace vesk {

struct PdfOutput;

struct CommandsEnvironment {
    // Where "Pravilnici", "Ispisi", "Ponude" and the "Ipv…" and "Cns…" programs are.
    QString programFolder;
    // Further folders searched for the documents supplied with the program (the help files),
    // after the program folder: an installed program's data folder.
    QStringList suppliedFolders;

    Desktop& desktop;
    HelpViewer& help;
    SettingsWriter& settings;
    WindowControl& window;
    DeviationsRunner& deviations;
    // Today's date and the version (major.minor.revision) in the documents' footers.
    const Clock& clock;
    QString version;
    // Buttons 18 and 19 do nothing while no printing is provided.
    PrintCommands* print = nullptr;
    // The question after closing an offer also offers its PDF while this is provided.
    PdfOutput* pdf = nullptr;
    // The register of offers the documents are recorded in; none records nothing.
    OfferRecorder* recorder = nullptr;
    // The calculation the PDFs carry; none attaches nothing.
    const CalculationSource* calculation = nullptr;

    // A document supplied with the program, found in these folders; empty when none holds it.
    QString suppliedFile(const QString& relativePath) const {
        return findSuppliedFile(QStringList{programFolder} + suppliedFolders, relativePath);
    }
};

} // namespace vesk
