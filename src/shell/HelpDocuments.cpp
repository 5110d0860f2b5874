/*
 * Finds help files and PDF regulations in the program folder or the installed folders and hands
 * them to the help viewer or the desktop's PDF reader. Failure takes one of two ways: a file not
 * found gives a missing-file message, a file found but not opened gives the view-failure box.
 * Either box goes to a point worked out from the window's geometry, which is set before the box is
 * shown.
 */
#include "HelpDocuments.h"

#include "documents/DocumentBoxes.h"
#include "engine/Rounding.h"
#include "model/StandardMessages.h"
#include "shell/SuppliedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <string_view>
#include <utility>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRegulationsFolder = u"Pravilnici"_s;

QString regulationFile(Regulation regulation) {
    switch (regulation) {
    case Regulation::Architects:
        return u"Pravilnici/PravilnikA.pdf"_s;
    case Regulation::CivilEngineers:
        return u"Pravilnici/PravilnikG.pdf"_s;
    case Regulation::MechanicalEngineers:
        return u"Pravilnici/PravilnikS.pdf"_s;
    case Regulation::ElectricalEngineers:
        return u"Pravilnici/PravilnikE.pdf"_s;
    }
    return {};
}

struct PdfItem {
    MenuCommand item;
    Regulation regulation;
};

// Links each PDF menu item to its regulation. runMenuCommand searches this table, so an item left
// out here is reported as not handled.
constexpr std::array kPdfItems{
    PdfItem{MenuCommand::PdfArchitects, Regulation::Architects},
    PdfItem{MenuCommand::PdfCivil, Regulation::CivilEngineers},
    PdfItem{MenuCommand::PdfMechanical, Regulation::MechanicalEngineers},
    PdfItem{MenuCommand::PdfElectrical, Regulation::ElectricalEngineers},
};

// The wait pointer for as long as the reader is being asked, whatever it answers.
class BusyWhile {
public:
    explicit BusyWhile(BusyPointer* pointer)
        : m_pointer(pointer) {
        if (m_pointer != nullptr) {
            m_pointer->showBusy();
        }
    }
    ~BusyWhile() {
        if (m_pointer != nullptr) {
            m_pointer->restore();
        }
    }
    // A copy would call restore() a second time for one showBusy().
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;

private:
    BusyPointer* m_pointer;
};

} // namespace

HelpDocuments::HelpDocuments(const CalcState& state, PositionedBoxes& boxes,
                             HelpDocumentsEnvironment environment)
    : m_state(state)
    , m_boxes(boxes)
    , m_env(std::move(environment)) {}

void HelpDocuments::openRegulations() {
    openHelp(kRegulationsHelpFile, {}, topAtWidthOver(1.5));
}

void HelpDocuments::openServiceRegulations() {
    openHelp(kRegulationsHelpFile, m_state.helpTopic, topAtWidthOver(2.0));
}

void HelpDocuments::openDeviationsHelp() {
    openHelp(kDeviationsHelpFile, {}, topAtWidthOver(1.5));
}

// A file that exists but no reader would open says so, and what is missing.
void HelpDocuments::openRegulationPdf(Regulation regulation) {
    const BoxPoint missingAt = topAtWidthOver(1.5);
    const QString path = findDocument(regulationFile(regulation));
    if (!path.isEmpty()) {
        bool opened = false;
        {
            // The inner block ends the wait pointer before a failure box can appear, so that box
            // is shown with the normal pointer.
            const BusyWhile busy(m_env.pointer);
            opened = m_env.desktop.openFile(path);
        }
        if (!opened) {
            m_boxes.setPosition(missingAt);
            showViewFailure(m_boxes, path);
        }
        return;
    }
    showFileMissing(missingAt);
    // The second box follows only when the folder was made just now; with the folder already
    // there, or not to be made, the first box is all the user sees.
    if (createRegulationsFolder()) {
        m_boxes.setPosition(missingAt);
        m_boxes.showGetRegulation();
    }
}

bool HelpDocuments::runMenuCommand(MenuCommand command) {
    switch (command) {
    // Both items open at the contents; the chosen service's topic is used by
    // openServiceRegulations alone.
    case MenuCommand::RegulationsHelp:
    case MenuCommand::ServiceRegulations:
        openRegulations();
        // True means that the command belongs here, not that a document was opened.
        return true;
    case MenuCommand::DeviationsHelp:
        openDeviationsHelp();
        return true;
    default:
        break;
    }
    for (const PdfItem& pdf : kPdfItems) {
        if (pdf.item == command) {
            openRegulationPdf(pdf.regulation);
            return true;
        }
    }
    return false;
}

QStringList HelpDocuments::searchedFolders() const {
    QStringList folders{m_env.programFolder};
    folders.append(m_env.installedFolders);
    return folders;
}

QString HelpDocuments::findDocument(const QString& relativePath) const {
    return findSuppliedFile(searchedFolders(), relativePath);
}

// The box's own words, then which file was looked for where, and where regulations come from.
Message HelpDocuments::missingHelpFileMessage(const QString& relativePath) const {
    Message message = fileMissingMessage(false);
    // Split in two: for "Pravilnici/PravilnikA.pdf" the name shown would be "PravilnikA.pdf", and
    // a searched folder "/opt/vesk" would be listed as "/opt/vesk/Pravilnici".
    const QFileInfo file(relativePath);
    message.text += kCr + kCr + u"Datoteka „%1” traži se u mapi:"_s.arg(file.fileName());
    for (const QString& folder : searchedFolders()) {
        // An empty entry would be listed as a path relative to the working directory.
        if (!folder.isEmpty()) {
            message.text += kCr + QDir::toNativeSeparators(QDir(folder).filePath(file.path()));
        }
    }
    message.text += kCr + kCr +
                    u"Pravilnici nisu dio programa: preuzmite ih s matične stranice struke i "_s +
                    u"odložite u tu mapu - v. upute."_s;
    return message;
}

// A help file that exists but finds no viewer says so, and what is missing.
void HelpDocuments::openHelp(const QString& relativePath, const QString& topic,
                             BoxPoint missingAt) {
    const QString path = findDocument(relativePath);
    if (path.isEmpty()) {
        m_boxes.setPosition(missingAt);
        m_boxes.show(missingHelpFileMessage(relativePath));
    } else if (!m_env.help.openHelpFile(path, topic)) {
        m_boxes.setPosition(missingAt);
        showViewFailure(m_boxes, path);
    }
}

void HelpDocuments::showFileMissing(BoxPoint at) {
    m_boxes.setPosition(at);
    m_boxes.showFileMissing();
}

// True only when the folder did not exist and exists now.
bool HelpDocuments::createRegulationsFolder() const {
    // With an empty path QDir would stand for the current directory, and the folder would be made
    // there.
    if (m_env.programFolder.isEmpty()) {
        return false;
    }
    const QDir program(m_env.programFolder);
    // Anything of that name counts, a plain file too. The mkdir below makes this one level only
    // and fails if the program folder itself does not exist.
    if (QFileInfo(program.filePath(kRegulationsFolder)).exists()) {
        return false;
    }
    return program.mkdir(kRegulationsFolder);
}

// A window 9000 wide gives x = 6000 for the divisor 1.5 and 4500 for 2.0; y is the window's top
// edge.
BoxPoint HelpDocuments::topAtWidthOver(double divisor) const {
    const WindowGeometry& geometry = m_boxes.geometry();
    return {static_cast<int>(roundHalfEven(geometry.windowWidth() / divisor)),
            geometry.windowTop()};
}

} // namespace vesk
