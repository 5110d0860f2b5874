/*
 * Builds the plain-text content of a PDF from a calculation's state and its labels. pdfCalculation
 * turns one calculation into a finished set of facts, notes, phase table and tax lines. pdfReport
 * then wraps one such set, while pdfOffer numbers several and adds a summary with the grand total.
 * Both start from documentOf, which fills what the two kinds share. Each function returns a new
 * value and leaves its arguments unchanged.
 */
#include "PdfDocumentContent.h"

#include "CalculationReport.h"
#include "CalculationTexts.h"
#include "ServiceKind.h"
#include "engine/NumberFormat.h"
#include "engine/Tax.h"

#include <cmath>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

QString money(double amount) {
    return formatNumber(amount, NumberPattern::Cents);
}

// Norm hours grouped as the document's other figures are ("3.712"); the window's plain
// digits only where a fraction or a zero has no grouped form.
QString normHoursText(double hours) {
    // 3712.0 equals its floor and is grouped; 12.5 has the floor 12 and stays general, as does 0.0
    // through the second test.
    const bool whole = hours == std::floor(hours) && hours != 0.0;
    return formatNumber(hours, whole ? NumberPattern::Grouped : NumberPattern::General);
}

// A phase's norm hours as the window shows them, grouped where it shows plain digits.
QString groupedNormHours(const ShownNumber& hours) {
    // Text in another pattern, or no text at all, passes through untouched, so an empty cell stays
    // empty instead of being rebuilt from its number.
    if (hours.pattern != NumberPattern::General || hours.text().isEmpty()) {
        return hours.text();
    }
    return normHoursText(hours.shown());
}

std::vector<PdfField> calculationFacts(const CalcState& state, const PdfLabels& labels) {
    std::vector<PdfField> facts;
    facts.push_back({labels.valueCaption, budgetValueText(state)});
    // One label serves two captions: unit-based services show it as the scale, the others as the
    // complexity category. Without a label neither field is written.
    if (!categoryLabel(state).isEmpty() && !state.unitBased) {
        facts.push_back({u"Stupanj složenosti"_s, categoryLabel(state)});
    } else if (!categoryLabel(state).isEmpty()) {
        facts.push_back({u"Mjerilo"_s, categoryLabel(state)});
    }
    if (writesNormHours(state)) {
        facts.push_back({u"Okvir norma sati"_s,
                         normHoursText(state.nsMin) + u" - "_s + normHoursText(state.nsMax)});
    }
    facts.push_back({u"Cijena norma sata"_s, labels.hourPrice + u" "_s + labels.totalsCurrency});
    return facts;
}

// Head, alignment, rows and total are extended by the same conditions, so that each line has one
// cell per column. A new column must be added to all of them at the same position.
PdfTable phaseTable(const CalcState& state, const PdfLabels& labels) {
    const bool withPhases = !writesWithoutPhases(state);
    const bool phaseHours = writesPhaseNormHours(state);
    const bool totalHours = writesNormHours(state);
    const QString amountHead = u"Iznos ("_s + labels.totalsCurrency + u")"_s;
    PdfTable table;
    if (withPhases) {
        table.head = {u"Faza usluge"_s, u"Udio"_s};
        table.align = {PdfAlign::Left, PdfAlign::Right};
        if (phaseHours) {
            table.head << u"Norma sati"_s;
            table.align.push_back(PdfAlign::Right);
        }
        table.head << amountHead;
        table.align.push_back(PdfAlign::Right);
        // The second bound stops the loop at kMaxPhases even if phaseCount is larger; a count of
        // zero leaves just the head and the total.
        for (int i = 0; i < state.phaseCount && i < kMaxPhases; ++i) {
            const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
            QStringList row{phase.name, QString::number(phase.sharePercent) + u" %"_s};
            if (phaseHours) {
                row << groupedNormHours(phase.ns);
            }
            row << phase.amountChosen.text();
            table.rows.push_back(row);
        }
        // The empty cell fills the share column, which has no total.
        table.total = QStringList{u"Ukupno"_s, QString()};
        if (phaseHours) {
            // The cell is added even when there is no total to show. With phase hours but no total
            // hours the line reads "Ukupno", empty, empty, amount, which keeps the amount in the
            // fourth column.
            table.total << (totalHours ? state.chosenNs.text() : QString());
        }
        table.total << state.chosenAmount.text();
        return table;
    }
    // Without phases the table has no body rows and the total line carries the figures. Here the
    // hours column depends on totalHours alone, giving two or three columns.
    table.head = {u"Usluga"_s};
    table.align = {PdfAlign::Left};
    if (totalHours) {
        table.head << u"Norma sati"_s;
        table.align.push_back(PdfAlign::Right);
    }
    table.head << amountHead;
    table.align.push_back(PdfAlign::Right);
    table.total = QStringList{u"Ukupno"_s};
    if (totalHours) {
        table.total << state.chosenNs.text();
    }
    table.total << state.chosenAmount.text();
    return table;
}

// Gives the tax first and the amount with tax second. The caller names the second line, as a
// report and an offer word it differently.
std::vector<PdfField> taxLines(double amount, double vatRate, const QString& currency,
                               const QString& grossLabel) {
    const TaxedAmount taxed = taxOn(amount, vatRate);
    return {{vatLabel(vatRate), money(taxed.vat) + u" "_s + currency},
            {grossLabel, money(taxed.gross) + u" "_s + currency}};
}

// A blank name and the untouched placeholder both count as no job; the documents then leave out
// the job line, and an offer's subject is just "Ponuda".
bool namesJob(const QString& jobName) {
    return !jobName.trimmed().isEmpty() && jobName != kJobNamePlaceholder;
}

// Title, subject, heading and details are left for the caller to fill; summary and attachments
// stay empty unless set later.
PdfDocument documentOf(PdfKind kind, const PdfHead& head) {
    PdfDocument document;
    document.kind = kind;
    document.office = head.office;
    document.author = head.office.name.isEmpty() ? u"Vesk"_s : head.office.name;
    document.creator = u"Vesk "_s + head.stamp.version;
    document.footer = programLines(head.stamp);
    document.pageNumberPattern = u"Stranica %1 od %2"_s;
    return document;
}

} // namespace

PdfCalculation pdfCalculation(const CalcState& state, const PdfLabels& labels) {
    PdfCalculation calculation;
    calculation.title = state.title;
    calculation.facts = calculationFacts(state, labels);
    if (!labels.deviationNote.isEmpty()) {
        calculation.notes << labels.deviationNote;
    }
    if (!labels.adjustmentNote.isEmpty()) {
        calculation.notes << labels.adjustmentNote;
    }
    calculation.phases = phaseTable(state, labels);
    // The tax lines and the budget share start from this one number, the value behind the chosen
    // amount that the table prints.
    const double chosen = state.chosenAmount.shown();
    calculation.taxLines =
        taxLines(chosen, state.vatRate, labels.totalsCurrency, u"Ukupno s PDV-om"_s);
    calculation.amount = state.chosenAmount.text();
    const double budget = state.budget();
    // No percentage of a zero budget exists, so the share stays empty, which means none.
    if (budget != 0.0) {
        calculation.budgetShare = budgetShareText(chosen, budget);
    }
    return calculation;
}

// The title goes only into the metadata; the heading on the page is fixed. The summary stays
// unset, since a single calculation has nothing to add up.
PdfDocument pdfReport(const PdfCalculation& calculation, const QString& title,
                      const PdfHead& head) {
    PdfDocument document = documentOf(PdfKind::Report, head);
    document.title = title;
    document.subject = u"Izračun cijene usluge: "_s + calculation.title;
    document.heading = u"Izračun cijene usluge"_s;
    if (namesJob(head.jobName)) {
        document.details.push_back({u"Naručitelj i posao"_s, head.jobName});
    }
    document.details.push_back({u"Datum"_s, documentDate(head.stamp.today)});
    document.calculations.push_back(calculation);
    return document;
}

// The job comes from the record, not from the head, so it is the one the offer was started with.
// The rate and currency are the parameters, not the record's fields of the same names, so the
// caller decides which apply.
PdfDocument pdfOffer(const PdfOfferRecord& offer, double vatRate, const QString& currency,
                     const PdfHead& head) {
    PdfDocument document = documentOf(PdfKind::Offer, head);
    const QString number = offerNumber(offer.offerName);
    document.heading = u"Ponuda br. "_s + number;
    document.title = document.heading;
    document.subject = namesJob(offer.jobName) ? u"Ponuda: "_s + offer.jobName : u"Ponuda"_s;
    if (namesJob(offer.jobName)) {
        document.details.push_back({u"Naručitelj i posao"_s, offer.jobName});
    }
    document.details.push_back({u"Broj ponude"_s, number});
    document.details.push_back({u"Datum"_s, documentDate(head.stamp.today)});

    PdfTable summary;
    summary.head = {u"Br."_s, u"Usluga"_s, u"Iznos ("_s + currency + u")"_s};
    summary.align = {PdfAlign::Right, PdfAlign::Left, PdfAlign::Right};
    int index = 0;
    // Each calculation is copied because its title and budget share are changed below; the record
    // stays as it was and can be laid out again.
    for (PdfCalculation calculation : offer.calculations) {
        const QString ordinal = QString::number(++index) + u"."_s;
        // The row must be taken before the title gets its ordinal, or the number would appear in
        // both the first and the second column.
        summary.rows.push_back({ordinal, calculation.title, calculation.amount});
        calculation.title = ordinal + u" "_s + calculation.title;
        calculation.budgetShare.clear(); // the offer's pages carry no report footer
        document.calculations.push_back(std::move(calculation));
    }
    // The sum is taken from the record and not added up again from the rows, whose amounts are
    // already text.
    const double total = offer.total;
    summary.total = {QString(), u"Ukupno"_s, money(total)};
    document.summaryHeading = u"Sažetak ponude"_s;
    document.summary = summary;
    document.summaryTax = taxLines(total, vatRate, currency, u"Sveukupno"_s);
    return document;
}

// Takes what follows the last space; a name without a space is returned whole.
QString offerNumber(const QString& offerName) {
    return offerName.section(u' ', -1);
}

} // namespace vesk
