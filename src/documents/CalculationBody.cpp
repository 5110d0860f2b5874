/*
 * Lays a calculation out as fixed-width text: heading, column head, phase rows, totals and, for a
 * report, a footer. One TextColumns passes through these steps, and each step ends its own lines,
 * so the order of calls in writeCalculationBody is the order on the page. Amounts and norm hours
 * are taken as the text the window shows, while tax and budget share are worked out from the shown
 * amount read back as a number.
 */
#include "CalculationBody.h"

#include "CalculationTexts.h"
#include "ColumnHead.h"
#include "OneLine.h"
#include "ServiceKind.h"
#include "TextColumns.h"
#include "engine/NumberFormat.h"
#include "engine/Tax.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

void writeHeadOfPrice(const CalcState& state, TextColumns& out) {
    out.centred(state.title);
    out.endLine();
    out.emptyLines(2);
    out.line(state.inputHeading + u": "_s + budgetValueText(state));
    // A calculation priced by units gets no category line, even when it has a category label.
    if (!categoryLabel(state).isEmpty() && !state.unitBased) {
        out.line(u"Stupanj složenosti: "_s + categoryLabel(state));
    }
    if (writesNormHours(state)) {
        out.line(u"Okvir norma sati: "_s + normHourRangeText(state));
    }
    out.line(u"Cijena norma sata: "_s + state.hourPriceText + u" "_s + state.currency.priceLabel());
    if (!state.deviationNote.isEmpty()) {
        out.line(oneLine(state.deviationNote));
    }
    if (!state.adjustmentNote.isEmpty()) {
        out.line(state.adjustmentNote);
    }
    out.emptyLines(2);
}

namespace {

void writeColumnHeadIfPriced(const CalcState& state, TextColumns& out) {
    // With phases hidden and no norm hours chosen the head is left out; the rule that
    // writeCalculationBody draws next is written all the same.
    if (!state.phasesShown && state.chosenNs.text().isEmpty()) {
        return;
    }
    writeColumnHead(!writesWithoutPhases(state), out);
}

void writePhaseRows(const CalcState& state, TextColumns& out) {
    if (writesWithoutPhases(state)) {
        return;
    }
    // The second bound stops the loop at kMaxPhases even if phaseCount is larger.
    for (int i = 0; i < state.phaseCount && i < kMaxPhases; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        out.write(phase.name);
        out.rightAligned(QString::number(phase.sharePercent), 29);
        out.write(u" %"_s);
        if (writesPhaseNormHours(state)) {
            out.rightAligned(phase.ns.text(), 41);
        }
        out.rightAligned(phase.amountChosen.text(), 60);
        out.tab(60);
        out.endLine();
    }
    // Closes the phase rows. Without phases the early return skips it, so the totals follow the
    // rule under the column head directly and no second rule appears.
    out.line(ruleLine(u'-', kRuleWidth));
}

void writeTotals(const CalcState& state, TextColumns& out) {
    out.tab(3);
    out.write(u"Ukupno:"_s);
    if (writesNormHours(state)) {
        out.rightAligned(state.chosenNs.text(), 41);
    }
    out.rightAligned(state.chosenAmount.text(), 60);
    out.endLine();
    out.emptyLines(1);

    // Tax and gross come from one call on the shown amount, so both lines rest on the figure
    // printed above them.
    const TaxedAmount taxed = taxOn(chosenAmountShown(state), state.vatRate);
    const QString currency = state.currency.priceLabel();
    out.tab(3);
    out.write(vatLabel(state.vatRate) + u": "_s + currency);
    out.rightAligned(formatNumber(taxed.vat, NumberPattern::Cents), 60);
    out.endLine();
    out.tab(3);
    out.write(u"U K U P N O: "_s + currency);
    out.rightAligned(formatNumber(taxed.gross, NumberPattern::Cents), 60);
    out.endLine();
}

void writeReportFooter(const CalcState& state, const ProgramStamp& stamp, TextColumns& out) {
    const QString rule = ruleLine(u'-', kRuleWidth);
    out.line(rule);
    out.emptyLines(2);
    // The share is taken of budget(), whereas the heading prints budgetValue; a change to one does
    // not carry over to the other.
    out.line(budgetShareText(chosenAmountShown(state), state.budget()));
    out.line(rule);
    for (const QString& line : programLines(stamp)) {
        out.line(line);
    }
    out.line(rule);
}

} // namespace

// The totals, the footer's share and the register's calculation record all start from this number,
// which keeps them in agreement.
double chosenAmountShown(const CalcState& state) {
    return state.chosenAmount.shown();
}

void writeCalculationBody(TextColumns& out, const CalcState& state, bool isReport,
                          const ProgramStamp& stamp) {
    writeHeadOfPrice(state, out);
    writeColumnHeadIfPriced(state, out);
    out.line(ruleLine(u'-', kRuleWidth));
    writePhaseRows(state, out);
    writeTotals(state, out);
    if (isReport) {
        writeReportFooter(state, stamp, out);
    }
}

QStringList calculationBody(const CalcState& state, bool isReport, const ProgramStamp& stamp) {
    TextColumns out;
    writeCalculationBody(out, state, isReport, stamp);
    return out.lines();
}

} // namespace vesk
