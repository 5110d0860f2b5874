/*
 * Lets the user pick a stored document and either prints it line by line or opens it with the
 * desktop's program. Both commands first check that there is a folder to pick from, then share one
 * dialog that starts in the report folder. For printing, the file's bytes are split into lines,
 * decoded and handed to printLines. A cancelled dialog ends either command without a box.
 */
#include "StoredFilePrint.h"

#include "FileChoice.h"
#include "PrintBoxes.h"
#include "documents/AtomicFile.h"
#include "documents/DocumentBoxes.h"
#include "documents/OfferCommands.h"
#include "documents/OfferFile.h"
#include "documents/ReportCommands.h"
#include "engine/Rounding.h"
#include "text/CodePage1250.h"

#include <QDir>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// The closing separator makes folderExists ask for a folder, so a plain file of that name does not
// pass.
QString withSeparator(const QString& folder) {
    return folder + u'/';
}

QString pickStoredFile(DocumentContext& context, PrintDevices& devices) {
    return chooseFile(devices.dialogs, u"Open"_s,
                      withSeparator(reportFolder(context.programFolder)), kTextFileFilter,
                      context.programFolder);
}

// (window left, window top + `toolbars` toolbar heights), where the missing-folder box goes.
BoxPoint belowToolbar(const WindowGeometry& geometry, double toolbars) {
    // Half a pixel goes to the even number: 1.5 toolbars of 35 make 52.5 and give 52, while 41
    // makes 61.5 and gives 62.
    return {geometry.windowLeft(),
            geometry.windowTop() +
                static_cast<int>(roundHalfEven(toolbars * geometry.toolbarHeight()))};
}

} // namespace

QList<PrintLine> storedFilePrint(const QByteArray& bytes) {
    QList<PrintLine> lines;
    for (const QByteArray& line : fileLines(bytes)) {
        PrintLine printed;
        const QString text = decodeCp1250(line);
        // An empty line gets no run but is still appended, so that it keeps its height on the
        // page.
        if (!text.isEmpty()) {
            printed.runs.append(PrintRun{1, text});
        }
        lines.append(printed);
    }
    return lines;
}

bool printStoredFile(DocumentContext& context, PrintDevices& devices) {
    // The box appears only when both folders are missing; with offers alone, the dialog falls back
    // to the program folder.
    if (!folderExists(withSeparator(offerFolder(context.programFolder))) &&
        !folderExists(withSeparator(reportFolder(context.programFolder)))) {
        showNoStoredPrints(context.boxes, belowToolbar(context.boxes.geometry(), 1.0));
        return false;
    }
    const QString path = pickStoredFile(context, devices);
    if (path.isEmpty()) {
        return false;
    }
    if (fileExtension(path) == u"htm") {
        if (!context.desktop.openFile(path)) {
            context.boxes.setPosition(belowToolbar(context.boxes.geometry(), 1.0));
            showViewFailure(context.boxes, path);
        }
        // False even when the file opened, because nothing was printed.
        return false;
    }
    if (devices.printer.choosePrinter() == PrinterChoice::Cancelled) {
        return false;
    }
    const FileContent content = readWholeFile(path);
    // A file that cannot be read never reaches the printer, and its failure ends in the same box
    // as one from printing.
    auto failure = content.failure;
    if (!failure) {
        failure = printLines(devices.sink, kTextFileFace, storedFilePrint(content.bytes));
    }
    if (failure) {
        showPrintFileError(context.boxes, failure->description);
        return false;
    }
    return true;
}

bool viewStoredFile(DocumentContext& context, PrintDevices& devices) {
    // Unlike printing, viewing needs the report folder itself; an offer folder alone does not do.
    if (!folderExists(withSeparator(reportFolder(context.programFolder)))) {
        showNoStoredPrints(context.boxes, belowToolbar(context.boxes.geometry(), 1.5));
        return false;
    }
    const QString path = pickStoredFile(context, devices);
    const QString extension = fileExtension(path);
    // The empty path of a cancelled dialog and a file of another extension both end here quietly.
    if (path.isEmpty() || (extension != u"txt" && extension != u"htm")) {
        return false;
    }
    if (!context.desktop.openFile(path)) {
        context.boxes.setPosition(belowToolbar(context.boxes.geometry(), 1.5));
        showViewFailure(context.boxes, path);
        return false;
    }
    return true;
}

} // namespace vesk
