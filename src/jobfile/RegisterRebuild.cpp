/*
 * Walks the program folder for .vesk and .pdf files, replays the calculations in them and writes
 * the resulting records to the register in one call. addDocument() decides for each file whether
 * it is an offer, a single calculation or neither, and collects records and passed files in a
 * shared Found. offerOfPdf() and replayed() hand back a reason through `why`, which addDocument()
 * also uses to choose its next step.
 */
#include "RegisterRebuild.h"

#include "JobReplay.h"
#include "PdfCalculation.h"
#include "documents/AtomicFile.h"
#include "documents/CalculationBody.h"
#include "documents/DocumentRecords.h"
#include "documents/OfferCommands.h"
#include "engine/PhaseFigures.h"
#include "pdfattach/PdfAttachments.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// A file adds one record or one line to `passed`; a PDF from which no calculation was obtained
// adds neither.
struct Found {
    QList<DocumentRecord> records;
    QStringList passed;
};

std::optional<CalcState> replayed(const QByteArray& bytes, const QString& version, QString& why) {
    JobCheck check = checkJob(bytes, version);
    if (!check.checked) {
        why = check.error;
        return std::nullopt;
    }
    return std::move(check.checked->state);
}

// An offer's PDF carries "ponuda br 3 - 1.vesk", "ponuda br 3 - 2.vesk"...: its entry is the
// offer's, keyed by the offer's text file beside it.
std::optional<DocumentRecord> offerOfPdf(const QFileInfo& pdf, const CalculationsInPdf& carried,
                                         const QString& version, QString& why) {
    // The capture is the name without its part number: "ponuda br 12 - 2.vesk" gives "ponuda br
    // 12". Only the first attachment is matched, and `why` stays empty when it does not fit.
    static const QRegularExpression kOfferPart(u"^(ponuda br \\d+) - \\d+\\.vesk$"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    const auto part = kOfferPart.match(carried.files.front().first);
    if (!part.hasMatch()) {
        return std::nullopt;
    }
    DocumentState documents;
    documents.offerName = part.captured(1);
    documents.offerPath = offerPathFor(pdf.absolutePath(), documents.offerName);
    DocumentRecord offer;
    for (const auto& [name, bytes] : carried.files) {
        const std::optional<CalcState> state = replayed(bytes, version, why);
        if (!state) {
            // One calculation that does not replay gives up the whole offer, so that no record is
            // made with part of its total.
            return std::nullopt;
        }
        // The offer starts out blank, so its first calculation gives the job name.
        if (offer.document.isEmpty()) {
            documents.offerRecord.jobName = state->jobName;
        }
        // The running total must include this calculation before the record is built from
        // `documents`.
        documents.offerTotal = addShownAmount(documents.offerTotal, chosenAmountShown(*state));
        offer = offerWithCalculation(offer, *state, documents, pdf.lastModified().date());
    }
    // The offer's text file only where it is still beside its PDF.
    offer.files.removeIf([](const QString& file) { return !QFileInfo::exists(file); });
    offer.files.append(pdf.absoluteFilePath());
    return offer;
}

void addDocument(const QFileInfo& file, const QString& version, Found& found) {
    const FileContent content = readJobFile(file.absoluteFilePath());
    QString why;
    if (content.failure) {
        why = failureText(*content.failure, u": "_s);
    } else if (file.suffix().compare(u"pdf"_s, Qt::CaseInsensitive) == 0) {
        const CalculationsInPdf carried = calculationsInPdf(content.bytes);
        if (carried.files.empty()) {
            return; // a PDF of another program's, or one without a calculation
        }
        if (auto offer = offerOfPdf(file, carried, version, why)) {
            found.records.append(*offer);
            return;
        }
        // No reason yet means the name was not an offer's, so the PDF is tried as a single
        // calculation. A reason already set means a replay failed, and the file is passed over
        // with it.
        if (why.isEmpty()) {
            if (auto state = replayed(carried.files.front().second, version, why)) {
                found.records.append(calculationRecord(*state, DocumentKind::Pdf,
                                                       file.absoluteFilePath(),
                                                       file.lastModified().date()));
                return;
            }
        }
    } else if (auto state = replayed(content.bytes, version, why)) {
        found.records.append(calculationRecord(*state, DocumentKind::Calculation,
                                               file.absoluteFilePath(),
                                               file.lastModified().date()));
        return;
    }
    found.passed.append(QDir::toNativeSeparators(file.absoluteFilePath()) + u": "_s + why);
}

} // namespace

RebuildOutcome rebuildRegister(OfferRegister& store, const QString& programFolder,
                               const QString& programVersion) {
    Found found;
    QDirIterator files(programFolder, {u"*.vesk"_s, u"*.pdf"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext()) {
        paths.append(files.next());
    }
    // The iterator promises no order, so sorting makes the records come out in the same order on
    // each run over the same files.
    paths.sort();
    for (const QString& path : paths) {
        addDocument(QFileInfo(path), programVersion, found);
    }
    RebuildOutcome outcome;
    outcome.failure = store.recordAll(found.records);
    // When the write fails nothing counts as recorded, however many documents were replayed.
    outcome.recorded = outcome.failure.isEmpty() ? static_cast<int>(found.records.size()) : 0;
    outcome.passed = found.passed;
    return outcome;
}

} // namespace vesk
