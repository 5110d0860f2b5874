/*
 * Adds calculations to an offer's text file, closes the file with its totals and opens it for
 * viewing. Creating and closing take the same path: check the state, lock the folder, write the
 * whole file through replaceFile, and only then change DocumentState, record the document and show
 * a note. Between calls DocumentState carries the offer: its path, page count, running total, PDF
 * record and number lock. Part of that outlives the closing, so a closed offer can still be viewed
 * or saved as a PDF.
 */
#include "OfferCommands.h"

#include "AtomicFile.h"
#include "CalculationBody.h"
#include "CalculationReport.h"
#include "DocumentBoxes.h"
#include "DocumentNumbering.h"
#include "DocumentRecords.h"
#include "FolderLock.h"
#include "OfferFile.h"
#include "PdfCommands.h"
#include "PdfDocumentContent.h"
#include "engine/PhaseFigures.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Stands for a folder lock that stayed taken for the whole wait. No system error lies behind it,
// so the number is 0 and the text empty, and the flag alone tells what happened.
const WriteFailure kBusy{0, {}, true};

std::optional<QString> failWith(DocumentContext& context, const WriteFailure& failure) {
    showWriteFailure(context.boxes, failure);
    return std::nullopt;
}

ProgramStamp stampOf(const DocumentContext& context) {
    return {context.version, context.clock.today()};
}

// The offer's file as it stands; an open offer whose file is gone starts from nothing again.
FileContent currentOffer(const QString& path) {
    // A missing file gives empty content without a failure. The page is then appended to nothing,
    // while offerCalcCount goes on, so the padding still brings the file to its usual length for
    // that count.
    if (!QFileInfo::exists(path)) {
        return {};
    }
    return readWholeFile(path);
}

// Numbers a new offer when none is open, then writes the offer with one more page.
std::optional<WriteFailure> addCalculationToOffer(const QString& folder, DocumentState& next,
                                                  const QString& jobName, const QStringList& body) {
    QByteArray file;
    if (next.offerStarted) {
        const FileContent current = currentOffer(next.offerPath);
        if (current.failure) {
            return current.failure;
        }
        // A total of 0 asks for no padding here: the page is filled up below, once its body has
        // been added.
        file = appendPadded(current.bytes, QStringList(kPageGapLines, QString()), 0);
    } else {
        // Picking the number and locking it both happen under the caller's folder lock, so another
        // window cannot pick the same number in between.
        const int number = numberDocument(folder);
        next.offerName = offerNameFor(number);
        next.offerPath = offerPathFor(folder, next.offerName);
        // Where no lock can be made the write below fails too, and says why.
        next.offerLock = holdOfferNumber(folder, number);
        file = appendPadded({}, offerCoverLines(next.offerName, jobName), kCoverLines);
    }
    // offerCalcCount already includes this calculation and the cover takes one page more: the
    // first calculation fills the file to 2 × kPageLines, the second to 3 × kPageLines.
    file = appendPadded(file, body, next.offerCalcCount * kPageLines + kPageLines);
    return replaceFile(next.offerPath, file);
}

// The offer cut after its last calculation, with the totals block.
std::optional<WriteFailure> writeClosedOffer(const DocumentState& documents,
                                             const QStringList& totals) {
    const FileContent current = readWholeFile(documents.offerPath);
    if (current.failure) {
        return current.failure;
    }
    // The cut drops the padding of the last page, so the totals follow the last calculation
    // closely instead of starting a new page.
    return replaceFile(documents.offerPath,
                       appendPadded(cutOffer(current.bytes, documents.offerCalcCount), totals, 0));
}

// Opens the offer; one that does not open says why, at the box's place set by the caller.
bool openDocument(DocumentContext& context, const QString& path) {
    // Another ending returns false without a box. The test is case-sensitive and looks at the last
    // three letters, not at a dot.
    if (!path.endsWith(u"txt"_s) && !path.endsWith(u"htm"_s)) {
        return false;
    }
    if (!QFileInfo::exists(path) || !context.desktop.openFile(path)) {
        showViewFailure(context.boxes, path);
        return false;
    }
    return true;
}

} // namespace

QString offerPathFor(const QString& folder, const QString& offerName) {
    return QDir(folder).filePath(offerName + u".txt"_s);
}

QString offerFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(u"Ponude"_s);
}

std::optional<QString> createOffer(DocumentContext& context, const CalcState& state,
                                   DocumentState& documents) {
    // The same figure is tested here and later added to offerTotal, so a calculation that passes
    // always changes the sum by the amount that was checked.
    const double chosen = chosenAmountShown(state);
    if (chosen == 0.0) {
        context.boxes.placeBelowButton(ToolbarButton::StoreReport);
        context.boxes.showNoNormHours();
        return std::nullopt;
    }
    // The offer's totals and tax are one sum: they cannot add amounts of two currencies.
    if (documents.offerStarted && documents.offerCurrency != state.currency.price()) {
        context.boxes.placeBelowButton(ToolbarButton::StoreReport);
        showOfferInOtherCurrency(context.boxes, documents.offerCurrency, state.currency.price());
        return std::nullopt;
    }
    const QString folder = offerFolder(context.programFolder);
    if (const auto failure = ensureFolder(folder)) {
        return failWith(context, *failure);
    }
    const QStringList body = calculationBody(state, false, stampOf(context));
    // The work is done on a copy, because addCalculationToOffer fills in the name, path and number
    // lock before the write is known to succeed. On a failure the copy is dropped and documents
    // stays as it was; the lock of a number just taken goes with it, which frees the number.
    DocumentState next = documents;
    next.offerCalcCount += 1;
    std::optional<WriteFailure> failure;
    {
        // The inner scope releases the folder before a box can appear; otherwise an unanswered box
        // would keep other windows waiting. Busy alone stops the write: with Unavailable it is
        // still tried, so that its own failure gives the reason.
        FolderLock lock(folder);
        failure = lock.acquire(context.lockWaitMilliseconds) == FolderLock::State::Busy
                      ? kBusy
                      : addCalculationToOffer(folder, next, state.jobName, body);
    }
    if (failure) {
        return failWith(context, *failure);
    }
    // documents still describes the state before this call, so its offerStarted tells a first
    // calculation from a later one even though next is already filled in. A closed offer's record
    // survives until this point, where the new offer replaces it.
    if (!documents.offerStarted) {
        next.offerRecord = PdfOfferRecord{next.offerName, state.jobName, {}, 0, false, 0.0, {}};
    }
    next.offerRecord.calculations.push_back(pdfCalculation(state, pdfLabels(state)));
    if (!documents.offerStarted) {
        next.offerCalculations.clear();
    }
    // The count gives the attachment its number, so the second calculation of "ponuda br 3"
    // becomes "ponuda br 3 - 2.vesk". Without a calculation source the page is stored with no
    // attachment.
    if (context.calculation != nullptr) {
        next.offerCalculations.push_back(
            PdfAttachment{u"%1 - %2.vesk"_s.arg(next.offerName).arg(next.offerCalcCount),
                          u"Izračun %1 ponude"_s.arg(next.offerCalcCount),
                          context.calculation->calculationFile()});
    }
    next.offerStarted = true;
    next.offerCurrency = state.currency.price();
    next.lastDocumentPath = next.offerPath;
    // Nothing is reset here for a new offer: the sum relies on offerTotal being zero while no
    // offer is open, which closeOffer restores together with offerCalcCount.
    next.offerTotal = addShownAmount(next.offerTotal, chosen);
    next.offerRecord.total = next.offerTotal;
    next.offerEntry =
        offerWithCalculation(documents.offerStarted ? documents.offerEntry : DocumentRecord{},
                             state, next, context.clock.today());
    // The page is on disk by now, so the state is taken over before recording. What recordDocument
    // reports is passed to the note and does not undo the page.
    documents = next;
    const QString unrecorded = recordDocument(context, documents.offerEntry);
    noteStored(context.boxes, StoredDocument::OfferPage, documents.offerPath, unrecorded);
    return documents.offerPath;
}

bool viewOffer(DocumentContext& context, const DocumentState& documents) {
    // The path is tested rather than offerStarted, since closeOffer keeps offerPath and a closed
    // offer must still open.
    if (documents.offerPath.isEmpty()) {
        context.boxes.placeBelowButton(ToolbarButton::ViewOffer);
        context.boxes.showFileMissing();
        return false;
    }
    context.boxes.placeBelowButton(ToolbarButton::ViewOffer);
    return openDocument(context, documents.offerPath);
}

std::optional<QString> closeOffer(DocumentContext& context, const CalcState& state,
                                  DocumentState& documents) {
    if (!documents.offerStarted) {
        noteNoOpenOffer(context.boxes);
        return std::nullopt;
    }
    const QStringList totals = offerTotalsLines(documents.offerTotal, state.vatRate,
                                                state.currency.priceLabel(), stampOf(context));
    std::optional<WriteFailure> failure;
    {
        FolderLock lock(QFileInfo(documents.offerPath).absolutePath());
        failure = lock.acquire(context.lockWaitMilliseconds) == FolderLock::State::Busy
                      ? kBusy
                      : writeClosedOffer(documents, totals);
    }
    if (failure) {
        return failWith(context, *failure);
    }
    // No state has changed before this point, so after a failed write the offer is still open and
    // can be closed again.
    setOfferTotals(documents.offerEntry, documents.offerTotal, state.vatRate);
    documents.offerEntry.date = context.clock.today();
    documents.offerEntry.status = OfferStatus::Sent;
    const QString unrecorded = recordDocument(context, documents.offerEntry);
    // The status is meant for the record just made. Left set, it would be copied into the record
    // that saveOfferPdf builds from offerEntry.
    documents.offerEntry.status.reset();
    // Rate and currency are frozen with the closing, so a PDF made later shows these totals and
    // not the settings then on display.
    documents.offerRecord.closed = true;
    documents.offerRecord.vatRate = state.vatRate;
    documents.offerRecord.currency = pdfLabels(state).totalsCurrency;
    documents.lastDocumentPath.clear();
    documents.offerCalcCount = 0;
    documents.offerStarted = false;
    documents.offerTotal = 0.0;
    if (documents.offerLock) {
        documents.offerLock->unlock(); // also for any copy of the state still holding it
        documents.offerLock.reset();
    }
    noteStored(context.boxes, StoredDocument::ClosedOffer, documents.offerPath, unrecorded);
    // The offer is closed whatever the answer, and the result of viewing or saving is ignored.
    // SavePdf dereferences context.pdf, so that choice must come back only when the last argument
    // is true.
    switch (askAfterClosingOffer(context.boxes, documents.offerName, context.pdf != nullptr)) {
    case ClosedOfferChoice::View:
        openDocument(context, documents.offerPath);
        break;
    case ClosedOfferChoice::SavePdf:
        saveOfferPdf(context, state, documents, *context.pdf);
        break;
    case ClosedOfferChoice::Nothing:
        break;
    }
    return documents.offerPath;
}

} // namespace vesk
