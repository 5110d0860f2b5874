/*
 * Stores the calculation on display as a text report and opens the document stored last.
 * storeReport checks that there is an amount and a folder, then hands over to
 * writeCalculationReport, which settles the name, writes under a folder lock and records the
 * result. The two commands meet in documents.lastDocumentPath: a successful write sets it, and
 * viewReport reads and clears it.
 */
#include "ReportCommands.h"

#include "AtomicFile.h"
#include "CalculationBody.h"
#include "CalculationReport.h"
#include "Cp1250.h"
#include "DocumentBoxes.h"
#include "DocumentNumbering.h"
#include "DocumentRecords.h"
#include "FolderLock.h"
#include "SafeFileName.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Used when the folder lock could not be had within the wait; the report has not been written
// then.
const WriteFailure kBusy{0, {}, true};

enum class NameChoice {
    Plain,     // no file of that name when the command started
    Overwrite, // the user chose to replace it
    Numbered,  // the user chose a new, numbered file
};

// The report's file name, the title in lower case made safe. A file of the plain name that
// another window wrote since the command started is not replaced unasked: the report is numbered.
QString reportFileName(const QString& folder, const QString& stem, NameChoice choice) {
    // Call this with the folder lock held: the existence test and the numbering hold only while
    // other windows that take the lock are kept out.
    QString plain = stem + u".txt"_s;
    if (choice == NameChoice::Numbered ||
        (choice == NameChoice::Plain && QFileInfo::exists(QDir(folder).filePath(plain)))) {
        return numberDocument(folder, stem);
    }
    return plain;
}

std::optional<QString> failWith(DocumentContext& context, const WriteFailure& failure) {
    showWriteFailure(context.boxes, failure);
    return std::nullopt;
}

} // namespace

QString reportFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(u"Ispisi"_s);
}

std::optional<QString> storeReport(DocumentContext& context, const CalcState& state,
                                   DocumentState& documents) {
    // Checked before the folder is made, so a calculation without an amount leaves nothing on
    // disk.
    if (chosenAmountShown(state) == 0.0) {
        context.boxes.placeBelowButton(ToolbarButton::StoreReport);
        context.boxes.showNoNormHours();
        return std::nullopt;
    }
    if (const auto failure = ensureFolder(reportFolder(context.programFolder))) {
        return failWith(context, *failure);
    }
    return writeCalculationReport(context, state, documents);
}

std::optional<QString> writeCalculationReport(DocumentContext& context, const CalcState& state,
                                              DocumentState& documents) {
    const QString folder = reportFolder(context.programFolder);
    const QString stem = documentFileStem(folder, documentTitle(state).toLower());
    NameChoice choice = NameChoice::Plain;
    // The user is asked before the lock is taken, so an open question does not keep other windows
    // waiting. The answer may be outdated by the time of writing, which is why reportFileName
    // looks again.
    if (QFileInfo::exists(QDir(folder).filePath(stem + u".txt"_s))) {
        switch (askOverwrite(context.boxes)) {
        case OverwriteChoice::Overwrite:
            choice = NameChoice::Overwrite;
            break;
        case OverwriteChoice::New:
            choice = NameChoice::Numbered;
            break;
        case OverwriteChoice::Cancelled:
            noteNothingStored(context.boxes);
            return std::nullopt;
        }
    }

    // Encoded ahead of the lock to keep the locked stretch short.
    const QByteArray bytes =
        encodeLines(reportLines(state, ProgramStamp{context.version, context.clock.today()}));
    QString path;
    std::optional<WriteFailure> failure;
    {
        // The block ends the lock's life before any message is shown or the document is recorded.
        FolderLock lock(folder);
        if (lock.acquire(context.lockWaitMilliseconds) == FolderLock::State::Busy) {
            failure = kBusy;
        } else {
            path = QDir(folder).filePath(reportFileName(folder, stem, choice));
            failure = replaceFile(path, bytes);
        }
    }
    if (failure) {
        return failWith(context, *failure);
    }
    // Set only after a successful write, so a failure leaves the earlier document available for
    // viewing.
    documents.lastDocumentPath = path;
    // Recording comes after the file is in place. Its outcome only changes the note to the user;
    // the path is returned either way.
    const QString unrecorded = recordDocument(
        context, calculationRecord(state, DocumentKind::Report, path, context.clock.today()));
    noteStored(context.boxes, StoredDocument::Report, path, unrecorded);
    return path;
}

bool viewReport(DocumentContext& context, DocumentState& documents) {
    if (documents.lastDocumentPath.isEmpty()) {
        context.boxes.placeBelowButton(ToolbarButton::ViewReport);
        context.boxes.showFileMissing();
        return false;
    }
    const QString path = documents.lastDocumentPath;
    // Only text and HTML documents are opened here; any other ending is forgotten without a
    // message.
    if (!path.endsWith(u"txt"_s) && !path.endsWith(u"htm"_s)) {
        documents.lastDocumentPath.clear();
        return false;
    }
    // Only a document that opened counts as viewed; a failed view can be tried again.
    if (!QFileInfo::exists(path) || !context.desktop.openFile(path)) {
        context.boxes.placeBelowButton(ToolbarButton::ViewReport);
        showViewFailure(context.boxes, path);
        return false;
    }
    documents.lastDocumentPath.clear();
    return true;
}

} // namespace vesk
