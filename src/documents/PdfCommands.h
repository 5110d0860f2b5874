#pragma once

#include "DocumentContext.h"
#include "DocumentState.h"
#include "OfficeDetails.h"
#include "PdfOutput.h"
#include "PdfRenderer.h"
#include "WriteFailure.h"
#include "engine/CalcState.h"
#include "print/FileDialogs.h"

#include <QString>
#include <optional>

// "Spremi kao PDF…" of the calculation and of the offer: the save dialog starts in the
// documents' folder ("Ispisi", "Ponude") with the text document's name and ".pdf", and the
// file is written whole or not at all; the status line then names it.
namespace vesk {

// The calculation on display as a PDF; with no chosen amount, the store command's message
// under button 13. Returns the path written; nothing when cancelled, refused or failed (its
// box shown).
std::optional<QString> saveReportPdf(DocumentContext& context, const CalcState& state,
                                     const DocumentState& documents, PdfOutput& output);

// The open or last closed offer as a PDF; with none this run, a box says so.
std::optional<QString> saveOfferPdf(DocumentContext& context, const CalcState& state,
                                    const DocumentState& documents, PdfOutput& output);

// Where the dialogs start: the report's name when one was stored for this job, else the
// job's title; the offer's name.
QString reportPdfPath(const QString& programFolder, const CalcState& state,
                      const DocumentState& documents);
QString offerPdfPath(const DocumentState& documents);

// The report's document of the calculation on display (its category label brought up to date).
PdfDocument reportPdfDocument(const CalcState& state, const OfficeDetails& office,
                              const ProgramStamp& stamp);

// The documents the commands save or print; with nothing to show, the refusal's box and nothing.
std::optional<PdfDocument> reportDocumentToShow(DocumentContext& context, const CalcState& state,
                                                const OfficeDetails& office);
std::optional<PdfDocument> offerDocumentToShow(DocumentContext& context, const CalcState& state,
                                               const DocumentState& documents,
                                               const OfficeDetails& office);

// Draws the document, adds its metadata and writes it at `path` in one step; an earlier file
// stays as it was on a failure.
std::optional<WriteFailure> writePdfFile(const PdfDocument& document, PdfRenderer& renderer,
                                         const QString& path);

} // namespace vesk
