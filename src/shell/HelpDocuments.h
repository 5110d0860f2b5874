#pragma once

#include "engine/CalcState.h"
#include "model/BoxPosition.h"
#include "model/Desktop.h"
#include "model/HelpViewer.h"
#include "model/MenuCommand.h"
#include "model/PositionedBoxes.h"
#include "shell/BusyPointer.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The abridged regulations, the deviations help and the chambers' regulations in PDF, all
// in "Pravilnici" under the program folder, opened from the menu "&Pomoć" and the keys F1
// to F3. A document that cannot be opened shows the missing-file message on the window's
// top edge. The manual (mnuPupute, F4) and the toolbar's help buttons are the toolbar
// commands' (buttons 23 and 24); the session forgets helpTopic when "&Pomoć" or
// "P&ostavke" opens.
namespace vesk {

enum class Regulation {
    Architects,          // "Pravilnici/PravilnikA.pdf", mnuPDFa
    CivilEngineers,      // "Pravilnici/PravilnikG.pdf", mnuPDFG
    MechanicalEngineers, // "Pravilnici/PravilnikS.pdf", mnuPDFS
    ElectricalEngineers, // "Pravilnici/PravilnikE.pdf", mnuPDFE
};

struct HelpDocumentsEnvironment {
    // Searched first, and where a missing "Pravilnici" is created.
    QString programFolder;
    // Searched after the program folder: installedDocumentFolders().
    QStringList installedFolders;
    HelpViewer& help;
    Desktop& desktop;
    // The wait pointer while the PDF reader is asked; none when null.
    BusyPointer* pointer = nullptr;
};

class HelpDocuments {
public:
    // The references must outlive this object.
    HelpDocuments(const CalcState& state, PositionedBoxes& boxes,
                  HelpDocumentsEnvironment environment);

    // F1, mnuPstand and mnuPstands: the abridged regulations at their contents.
    void openRegulations();
    // F2, on release: the abridged regulations at the chosen service's helpTopic, at their
    // contents while it is empty.
    void openServiceRegulations();
    // F3 and mnuPodstup: the deviations help at its contents.
    void openDeviationsHelp();
    // mnuPDFa, mnuPDFG, mnuPDFS, mnuPDFE: the regulation in the user's PDF reader. When the
    // file is missing and "Pravilnici" has just been created for it, the user is also told
    // where to get the regulation and where to put it.
    void openRegulationPdf(Regulation regulation);

    // The items above; false for any other.
    bool runMenuCommand(MenuCommand command);

private:
    // The program folder first, then the installed folders; empty when none holds it.
    QStringList searchedFolders() const;
    QString findDocument(const QString& relativePath) const;
    Message missingHelpFileMessage(const QString& relativePath) const;
    void openHelp(const QString& relativePath, const QString& topic, BoxPoint missingAt);
    void showFileMissing(BoxPoint at);
    bool createRegulationsFolder() const;
    BoxPoint topAtWidthOver(double divisor) const;

    const CalcState& m_state;
    PositionedBoxes& m_boxes;
    HelpDocumentsEnvironment m_env;
};

} // namespace vesk
