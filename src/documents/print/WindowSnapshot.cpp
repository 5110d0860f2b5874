/*
 * Takes a picture of the window and puts it on paper or in a bitmap file. Both ways share one
 * path: the width is checked, the window captured, and the picture then stored or printed. A
 * failure of the capture, the file or the printer is carried in one optional to a single box at
 * the end. Only a stored picture is noted, with its path.
 */
#include "WindowSnapshot.h"

#include "PrintBoxes.h"
#include "documents/AtomicFile.h"
#include "documents/CalculationReport.h"
#include "documents/DocumentBoxes.h"
#include "documents/ProgramStamp.h"
#include "documents/ReportCommands.h"
#include "documents/SafeFileName.h"

#include <QDir>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<WriteFailure> printPicture(DocumentContext& context, PrintDevices& devices,
                                         const QByteArray& bmp) {
    PrintSink& sink = devices.sink;
    if (auto failure = sink.beginDocument(PageSetup{true, 0.0, 0.0})) {
        return failure;
    }
    sink.setFont(QString(), kPrintPoints);
    sink.drawText(kSnapshotTextX, kSnapshotTextY,
                  devices.capture.windowCaption() + u", dne: "_s +
                      documentDate(context.clock.today()));
    const auto drawn = sink.drawBitmap(kSnapshotPictureX, kSnapshotPictureY, bmp);
    // Ended even after a failed drawing, so that a begun document is not left open. Of two
    // failures the drawing's, the earlier one, is returned.
    const auto ended = sink.endDocument();
    return drawn ? drawn : ended;
}

} // namespace

QString snapshotPath(const QString& programFolder, const CalcState& state) {
    const QString name = state.jobName.isEmpty() ? kJobNamePlaceholder : state.jobName;
    const QString folder = reportFolder(programFolder);
    return QDir(folder).filePath(documentFileStem(folder, name) + u".bmp"_s);
}

bool takeWindowSnapshot(DocumentContext& context, PrintDevices& devices, const CalcState& state,
                        bool store) {
    if (store) {
        // A folder that cannot be made shows as the failed write below.
        ensureFolder(reportFolder(context.programFolder));
    }
    // A width of exactly 11265 twips still passes. The check comes before the capture and the
    // printer dialog, so a refused window reaches neither.
    if (context.boxes.geometry().windowWidth() > kSnapshotMaxWidth) {
        showSnapshotTooWide(context.boxes);
        return false;
    }
    const WindowPicture picture = devices.capture.captureWindow();
    std::optional<WriteFailure> failure = picture.failure;
    const QString path = snapshotPath(context.programFolder, state);
    if (!failure && store) {
        failure = replaceFile(path, picture.bmp);
    } else if (!failure) {
        // The picture is already taken, so the dialog cannot cover the window in it. Cancelling
        // returns false without a box, because nothing failed.
        if (devices.printer.choosePrinter() == PrinterChoice::Cancelled) {
            return false;
        }
        failure = printPicture(context, devices, picture.bmp);
    }
    if (failure) {
        showDeviceFailure(context.boxes, *failure);
        return false;
    }
    if (store) {
        noteStored(context.boxes, StoredDocument::WindowPicture, path);
    }
    return true;
}

} // namespace vesk
