#include "CalculationPrint.h"

#include "PrintColumns.h"
#include "documents/CalculationBody.h"
#include "documents/ProgramStamp.h"
#include "engine/NumberFormat.h"
#include "engine/Tax.h"

#include <QRegularExpression>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

void writeHead(const CalcState& state, const WindowModel& window, PrintColumns& out) {
    out.tab(45 - static_cast<int>(window.txtNaziv.text.size()));
    out.write(window.txtNaziv.text);
    out.endLine();
    out.emptyLines(3);
    out.line(window.lblProjekt.text);
    out.line(window.lblPv.text + u": "_s + window.txtPV.text + u" "_s + window.lblValuta.text);
    if (!state.categoryLabel.isEmpty()) {
        out.line(u"Stupanj složenosti: "_s + state.categoryLabel);
    }
    out.line(u"Okvir norma sati: "_s + formatNumber(state.nsMin, NumberPattern::General) +
             u" - "_s + formatNumber(state.nsMax, NumberPattern::General));
    out.line(u"Cijena norma sata: "_s + window.lblcNs.text + u" "_s + window.lblValutaF.text);
    if (!window.lblOdstup.text.isEmpty()) {
        static const QRegularExpression kLineBreak(u"\r\n|\r|\n"_s);
        for (const QString& line : window.lblOdstup.text.split(kLineBreak)) {
            out.line(line);
        }
    }
    if (!window.lblMV.text.isEmpty()) {
        out.line(u"Norma "_s + window.lblMV.text);
    }
    out.emptyLines(1);
}

void writeColumnHead(bool withPhases, PrintColumns& out) {
    if (withPhases) {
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

void writePhaseTable(const CalcState& state, const WindowModel& window, PrintColumns& out) {
    writeColumnHead(true, out);
    for (int i = 0; i < state.phaseCount && i < kMaxPhases; ++i) {
        const PhaseRowView& row = window.phaseRows[static_cast<size_t>(i)];
        out.write(row.lblnf.text);
        out.rightAligned(row.lblF.text, 29);
        out.write(u" %"_s);
        out.rightAligned(row.lblNs.text, 41);
        out.rightAligned(row.lblO.text, 60);
        out.endLine();
    }
    out.line(QString(kPrintRuleWidth, u'-'));
    out.tab(4);
    out.write(u"Ukupno:"_s);
    out.rightAligned(window.lblSumaNs.text, 41);
    out.rightAligned(window.lblOdabir.text, 60);
    out.endLine();
    out.emptyLines(1);
}

void writeTotals(const CalcState& state, const WindowModel& window, PrintColumns& out) {
    const TaxedAmount taxed = taxOn(chosenAmountShown(window), state.vatRate);
    const QString currency = window.lblValutaF.text;
    out.write(u"PDV "_s + vatRateText(state.vatRate) + u" %: "_s + currency);
    out.rightAligned(formatNumber(taxed.vat, NumberPattern::Cents), 60);
    out.endLine();
    out.write(u"U K U P N O: "_s + currency);
    out.rightAligned(formatNumber(taxed.gross, NumberPattern::Cents), 60);
    out.endLine();
    out.emptyLines(2);
}

void writeFootnote(const WindowModel& window, QDate today, PrintColumns& out) {
    out.setPoints(kFootnotePoints);
    const double budget = parseShownNumber(window.txtPV.text).value_or(0.0);
    const double percent = chosenAmountShown(window) * 100.0 / budget;
    out.line(u"To je"_s + u" "_s + formatNumber(percent, NumberPattern::Percent3) + u" %"_s +
             u" "_s + u"od proračunske vrijednosti"_s);
    out.emptyLines(6);
    out.line(u"Izračun troškova izrađen programom Vesk"_s + u", dne: "_s + documentDate(today));
}

} // namespace

QList<PrintLine> calculationPrint(const CalcState& state, const WindowModel& window, QDate today) {
    PrintColumns out;
    writeHead(state, window, out);
    if (window.fraFaze.shown) {
        writePhaseTable(state, window, out);
    } else {
        writeColumnHead(false, out);
    }
    writeTotals(state, window, out);
    writeFootnote(window, today, out);
    return out.lines();
}

} // namespace vesk
