/*
 * Lays the calculation out as print lines from top to bottom: head, phase table or column head
 * alone, totals and footnote. The writers share one PrintColumns, so the order of the calls is the
 * order on the page. Each writer here ends its last line, which lets the next one start in column
 * 1. The footnote comes last because its smaller font size stays in force for whatever follows it.
 */
#include "CalculationPrint.h"

#include "PrintColumns.h"
#include "documents/CalculationBody.h"
#include "documents/CalculationTexts.h"
#include "documents/ColumnHead.h"
#include "documents/ProgramStamp.h"
#include "engine/NumberFormat.h"
#include "engine/Tax.h"

#include <QRegularExpression>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

void writeHead(const CalcState& state, PrintColumns& out) {
    // A name of 10 characters starts in column 35 and ends in 44. One longer than 44 starts in
    // column 1 and runs past that end.
    out.tab(45 - static_cast<int>(state.jobName.size()));
    out.write(state.jobName);
    out.endLine();
    out.emptyLines(3);
    out.line(state.title);
    out.line(state.inputHeading + u": "_s + budgetValueText(state));
    if (!categoryLabel(state).isEmpty()) {
        out.line(u"Stupanj složenosti: "_s + categoryLabel(state));
    }
    out.line(u"Okvir norma sati: "_s + normHourRangeText(state));
    out.line(u"Cijena norma sata: "_s + state.hourPriceText + u" "_s + state.currency.priceLabel());
    if (!state.deviationNote.isEmpty()) {
        // The pair \r\n stands first in the pattern so that it counts as one break; otherwise it
        // would split twice and print an extra empty line.
        static const QRegularExpression kLineBreak(u"\r\n|\r|\n"_s);
        for (const QString& line : state.deviationNote.split(kLineBreak)) {
            out.line(line);
        }
    }
    if (!state.adjustmentNote.isEmpty()) {
        out.line(u"Norma "_s + state.adjustmentNote);
    }
    out.emptyLines(1);
}

void writePhaseTable(const CalcState& state, PrintColumns& out) {
    writeColumnHead(true, out);
    // kMaxPhases bounds the index whatever phaseCount says.
    for (int i = 0; i < state.phaseCount && i < kMaxPhases; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        out.write(phase.name);
        // The share ends in column 28, so "5" stands in 28 and the percent sign follows in 30. A
        // name reaching past the share's start column pushes the share onto a new line.
        out.rightAligned(QString::number(phase.sharePercent), 29);
        out.write(u" %"_s);
        out.rightAligned(phase.ns.text(), 41);
        out.rightAligned(phase.amountChosen.text(), 60);
        out.endLine();
    }
    out.line(QString(kPrintRuleWidth, u'-'));
    out.tab(4);
    out.write(u"Ukupno:"_s);
    out.rightAligned(state.chosenNs.text(), 41);
    out.rightAligned(state.chosenAmount.text(), 60);
    out.endLine();
    out.emptyLines(1);
}

void writeTotals(const CalcState& state, PrintColumns& out) {
    // Tax and total start from the same shown amount that the footnote's share uses, so the
    // printed figures rest on one value.
    const TaxedAmount taxed = taxOn(chosenAmountShown(state), state.vatRate);
    const QString currency = state.currency.priceLabel();
    out.write(vatLabel(state.vatRate) + u": "_s + currency);
    out.rightAligned(formatNumber(taxed.vat, NumberPattern::Cents), 60);
    out.endLine();
    out.write(u"U K U P N O: "_s + currency);
    out.rightAligned(formatNumber(taxed.gross, NumberPattern::Cents), 60);
    out.endLine();
    out.emptyLines(2);
}

void writeFootnote(const CalcState& state, QDate today, PrintColumns& out) {
    // writeTotals has ended its lines, so the new size begins with the budget share and leaves the
    // lines above as they were.
    out.setPoints(kFootnotePoints);
    out.line(budgetShareText(chosenAmountShown(state), state.budget()));
    out.emptyLines(6);
    out.line(u"Izračun troškova izrađen programom Vesk"_s + u", dne: "_s + documentDate(today));
}

} // namespace

QList<PrintLine> calculationPrint(const CalcState& state, QDate today) {
    PrintColumns out;
    writeHead(state, out);
    if (state.phasesShown) {
        writePhaseTable(state, out);
    } else {
        writeColumnHead(false, out);
    }
    writeTotals(state, out);
    writeFootnote(state, today, out);
    return out.lines();
}

} // namespace vesk
