#include "CalculationBody.h"

#include "ServiceKind.h"
#include "TextColumns.h"
#include "engine/NumberFormat.h"
#include "engine/Tax.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

QString oneLine(QString text) {
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

void writeHeadOfPrice(const CalcState& state, const WindowModel& window, TextColumns& out) {
    out.centred(window.lblProjekt.text);
    out.endLine();
    out.emptyLines(2);
    out.line(window.lblPv.text + u": "_s + window.txtPV.text + u" "_s + window.lblValuta.text);
    if (!state.categoryLabel.isEmpty() && !state.unitBased) {
        out.line(u"Stupanj složenosti: "_s + state.categoryLabel);
    }
    if (writesNormHours(state)) {
        out.line(u"Okvir norma sati: "_s + formatNumber(state.nsMin, NumberPattern::General) +
                 u" - "_s + formatNumber(state.nsMax, NumberPattern::General));
    }
    out.line(u"Cijena norma sata: "_s + window.lblcNs.text + u" "_s + window.lblValutaF.text);
    if (!window.lblOdstup.text.isEmpty()) {
        out.line(oneLine(window.lblOdstup.text));
    }
    if (!window.lblMV.text.isEmpty()) {
        out.line(window.lblMV.text);
    }
    out.emptyLines(2);
}

void writeColumnHead(const CalcState& state, const WindowModel& window, TextColumns& out) {
    if (!window.fraFaze.shown && window.lblSumaNs.text.isEmpty()) {
        return;
    }
    if (!writesWithoutPhases(state)) {
        out.tab(3);
        out.write(u"Naziv faze usluge"_s);
        out.tab(27);
        out.write(u"udio"_s);
    }
    out.tab(35);
    out.write(u"br. Ns"_s);
    out.tab(52);
    out.write(u"Iznos"_s);
    out.endLine();
}

void writePhaseRows(const CalcState& state, const WindowModel& window, TextColumns& out) {
    if (writesWithoutPhases(state)) {
        return;
    }
    for (int i = 0; i < state.phaseCount && i < kMaxPhases; ++i) {
        const PhaseRowView& row = window.phaseRows[static_cast<size_t>(i)];
        out.write(row.lblnf.text);
        out.rightAligned(row.lblF.text, 29);
        out.write(u" %"_s);
        if (writesPhaseNormHours(state)) {
            out.rightAligned(row.lblNs.text, 41);
        }
        out.rightAligned(row.lblO.text, 60);
        out.tab(60);
        out.endLine();
    }
    out.line(ruleLine(u'-', kRuleWidth));
}

void writeTotals(const CalcState& state, const WindowModel& window, TextColumns& out) {
    out.tab(3);
    out.write(u"Ukupno:"_s);
    if (writesNormHours(state)) {
        out.rightAligned(window.lblSumaNs.text, 41);
    }
    out.rightAligned(window.lblOdabir.text, 60);
    out.endLine();
    out.emptyLines(1);

    const TaxedAmount taxed = taxOn(chosenAmountShown(window), state.vatRate);
    const QString currency = window.lblValutaF.text;
    out.tab(3);
    out.write(u"PDV "_s + vatRateText(state.vatRate) + u" %: "_s + currency);
    out.rightAligned(formatNumber(taxed.vat, NumberPattern::Cents), 60);
    out.endLine();
    out.tab(3);
    out.write(u"U K U P N O: "_s + currency);
    out.rightAligned(formatNumber(taxed.gross, NumberPattern::Cents), 60);
    out.endLine();
}

void writeReportFooter(const WindowModel& window, const ProgramStamp& stamp, TextColumns& out) {
    const QString rule = ruleLine(u'-', kRuleWidth);
    out.line(rule);
    out.emptyLines(2);
    const double budget = parseShownNumber(window.txtPV.text).value_or(0.0);
    const double percent = chosenAmountShown(window) * 100.0 / budget;
    out.line(u"To je "_s + formatNumber(percent, NumberPattern::Percent3) + u" %"_s +
             u" od proračunske vrijednosti"_s);
    out.line(rule);
    for (const QString& line : programLines(stamp)) {
        out.line(line);
    }
    out.line(rule);
}

} // namespace

double chosenAmountShown(const WindowModel& window) {
    return parseShownNumber(window.lblOdabir.text).value_or(0.0);
}

QString vatRateText(double vatRate) {
    return formatNumber(vatRate, NumberPattern::General);
}

void writeCalculationBody(TextColumns& out, const CalcState& state, const WindowModel& window,
                          bool isReport, const ProgramStamp& stamp) {
    writeHeadOfPrice(state, window, out);
    writeColumnHead(state, window, out);
    out.line(ruleLine(u'-', kRuleWidth));
    writePhaseRows(state, window, out);
    writeTotals(state, window, out);
    if (isReport) {
        writeReportFooter(window, stamp, out);
    }
}

QStringList calculationBody(const CalcState& state, const WindowModel& window, bool isReport,
                            const ProgramStamp& stamp) {
    TextColumns out;
    writeCalculationBody(out, state, window, isReport, stamp);
    return out.lines();
}

} // namespace vesk
