/*
 * Builds the PDF of the calculation on display or of the offer and saves it where the user
 * chooses. Both save commands first obtain the document, or stop after its refusal box, then
 * attach calculation files and pass it to saveChosen, which prepares the folder, asks for a path,
 * writes and records. Drawing, metadata and attachments are completed in memory before replaceFile
 * is called. DocumentState is only read here, so saving a PDF does not alter the open offer.
 */
#include "PdfCommands.h"

#include "AtomicFile.h"
#include "CalculationBody.h"
#include "CalculationReport.h"
#include "DocumentBoxes.h"
#include "DocumentRecords.h"
#include "OfferCommands.h"
#include "PdfMetadata.h"
#include "ReportCommands.h"
#include "SafeFileName.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPdfSuffix = u".pdf"_s;

QString withPdfSuffix(const QString& path) {
    // The comparison ignores case, so "a.PDF" stays as it is, while "a.b" becomes "a.b.pdf".
    return path.endsWith(kPdfSuffix, Qt::CaseInsensitive) ? path : path + kPdfSuffix;
}

QString askPdfPath(FileDialogs& dialogs, const QString& proposed) {
    const QFileInfo file(proposed);
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.title = u"Spremi kao PDF"_s;
    request.folder = file.absolutePath();
    request.fileName = file.fileName();
    request.filters = {{u"PDF dokumenti"_s, u"*.pdf"_s}};
    const QString chosen = dialogs.showFileDialog(request);
    // An empty answer must stay empty: with the suffix added it would no longer look like a
    // cancelled dialog to saveChosen.
    return chosen.isEmpty() ? QString() : withPdfSuffix(chosen);
}

// `recordOf(path)`: the register's record of the PDF written at `path`.
template <typename RecordOf>
std::optional<QString> saveChosen(DocumentContext& context, const PdfDocument& document,
                                  PdfOutput& output, const QString& proposed, RecordOf recordOf) {
    // The folder is made before the dialog because the dialog starts in it, so it remains even
    // when the user cancels. It is the proposed folder that is made, not the one chosen later.
    if (const auto failure = ensureFolder(QFileInfo(proposed).absolutePath())) {
        showWriteFailure(context.boxes, *failure);
        return std::nullopt;
    }
    const QString path = askPdfPath(output.dialogs, proposed);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    if (const auto failure = writePdfFile(document, output.renderer, path)) {
        showWriteFailure(context.boxes, *failure);
        return std::nullopt;
    }
    // The record is built after the write has succeeded and from the final path, suffix included.
    // Trouble with recording is added to the note, and the path is still returned because the PDF
    // exists.
    const QString unrecorded = recordDocument(context, recordOf(path));
    context.boxes.showNote(u"PDF dokument je spremljen u "_s + QDir::toNativeSeparators(path) +
                           (unrecorded.isEmpty() ? QString() : u" "_s + unrecorded));
    return path;
}

} // namespace

QString reportPdfPath(const QString& programFolder, const CalcState& state,
                      const DocumentState& documents) {
    const QString folder = reportFolder(programFolder);
    const QFileInfo stored(documents.lastDocumentPath);
    // lastDocumentPath may also name an offer, as createOffer sets it too, so its name is used
    // only for a txt file in the report folder. Otherwise the stem comes from the job's title.
    const bool reportStored = !documents.lastDocumentPath.isEmpty() &&
                              QDir(stored.absolutePath()) == QDir(folder) &&
                              stored.suffix() == u"txt";
    // completeBaseName drops just the last suffix, so a report stored as "a.1.txt" is proposed as
    // "a.1.pdf".
    const QString stem = reportStored ? stored.completeBaseName()
                                      : documentFileStem(folder, documentTitle(state).toLower());
    return QDir(folder).filePath(stem + kPdfSuffix);
}

QString offerPdfPath(const DocumentState& documents) {
    QString path = documents.offerPath;
    // The 4 is the length of ".txt"; a path with another ending keeps it and gets ".pdf" after it.
    // An empty path would give a bare ".pdf", but offerDocumentToShow refuses that case before
    // saveOfferPdf asks for the name.
    if (path.endsWith(u".txt"_s)) {
        path.chop(4);
    }
    return path + kPdfSuffix;
}

PdfDocument reportPdfDocument(const CalcState& state, const OfficeDetails& office,
                              const ProgramStamp& stamp) {
    // One set of labels serves both the calculation and the heading, so the two agree on the job's
    // name.
    const PdfLabels labels = pdfLabels(state);
    return pdfReport(pdfCalculation(state, labels), documentTitle(state),
                     PdfHead{office, labels.jobName, stamp});
}

std::optional<WriteFailure> writePdfFile(const PdfDocument& document, PdfRenderer& renderer,
                                         const QString& path) {
    const std::optional<QByteArray> drawn = renderer.render(document);
    // A failed drawing skips the metadata, and missing bytes skip the attachments, so such
    // failures end in the single message below with nothing written at the path.
    std::optional<QByteArray> bytes = drawn ? withDocumentInfo(*drawn, document) : std::nullopt;
    if (bytes && !document.attachments.empty()) {
        bytes = withAttachments(*bytes, document.attachments);
    }
    if (!bytes) {
        return WriteFailure{0, u"PDF dokument nije moguće izraditi."_s, false};
    }
    return replaceFile(path, *bytes);
}

std::optional<PdfDocument> reportDocumentToShow(DocumentContext& context, const CalcState& state,
                                                const OfficeDetails& office) {
    // This is the test createOffer makes, so a calculation that cannot join an offer for lack of
    // an amount cannot become a PDF either.
    if (chosenAmountShown(state) == 0.0) {
        context.boxes.placeBelowButton(ToolbarButton::StoreReport);
        context.boxes.showNoNormHours();
        return std::nullopt;
    }
    return reportPdfDocument(state, office, ProgramStamp{context.version, context.clock.today()});
}

std::optional<PdfDocument> offerDocumentToShow(DocumentContext& context, const CalcState& state,
                                               const DocumentState& documents,
                                               const OfficeDetails& office) {
    const PdfOfferRecord& offer = documents.offerRecord;
    // offerStarted is not asked, because a closed offer keeps its record and path and can still be
    // shown until a new one replaces them.
    if (offer.calculations.empty() || documents.offerPath.isEmpty()) {
        context.boxes.placeBelowButton(ToolbarButton::CloseOffer);
        context.boxes.showMessage(u"Ponuda još nije stvorena."_s + kCr +
                                      u"Dodajte joj izračun tipkom 'Ponuda, stvaranje'."_s,
                                  u" Ponuda u PDF obliku"_s, MessageIcon::Information);
        return std::nullopt;
    }
    // An open offer shows the totals it would close with now.
    const double vatRate = offer.closed ? offer.vatRate : state.vatRate;
    const QString currency = offer.closed ? offer.currency : pdfLabels(state).totalsCurrency;
    // The heading takes the job's name from the offer's first calculation, not from the one on
    // display, which may belong to another job by now. The stamp carries today's date, also for an
    // offer closed earlier.
    return pdfOffer(
        offer, vatRate, currency,
        PdfHead{office, offer.jobName, ProgramStamp{context.version, context.clock.today()}});
}

std::optional<QString> saveReportPdf(DocumentContext& context, const CalcState& state,
                                     const DocumentState& documents, PdfOutput& output) {
    std::optional<PdfDocument> document = reportDocumentToShow(context, state, output.office);
    if (!document) {
        return std::nullopt;
    }
    const QString proposed = reportPdfPath(context.programFolder, state, documents);
    // The attachment is named before the dialog opens, so it follows the proposed name even when
    // the user saves the PDF under another.
    if (context.calculation != nullptr) {
        document->attachments.push_back(
            PdfAttachment{QFileInfo(proposed).completeBaseName() + u".vesk"_s, u"Izračun"_s,
                          context.calculation->calculationFile()});
    }
    return saveChosen(context, *document, output, proposed, [&](const QString& path) {
        return calculationRecord(state, DocumentKind::Pdf, path, context.clock.today());
    });
}

std::optional<QString> saveOfferPdf(DocumentContext& context, const CalcState& state,
                                    const DocumentState& documents, PdfOutput& output) {
    std::optional<PdfDocument> document =
        offerDocumentToShow(context, state, documents, output.office);
    if (!document) {
        return std::nullopt;
    }
    // These are the files createOffer collected as the pages were added, so they hold each
    // calculation as it was then, not as it is on display now.
    document->attachments = documents.offerCalculations;
    return saveChosen(context, *document, output, offerPdfPath(documents),
                      [&](const QString& path) {
                          // A copy is changed, so offerEntry keeps its own file list for later
                          // pages and for the closing, while this record names the PDF alone.
                          DocumentRecord record = documents.offerEntry;
                          record.files = {path};
                          return record;
                      });
}

} // namespace vesk
