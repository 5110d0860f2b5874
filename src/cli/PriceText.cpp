/*
 * Turns a calculation into plain text for the terminal. priceText() picks one of two forms, the
 * report's body or a table of lowest and highest amounts, and joins its lines. The table shares
 * its head and its rule about phases with the report code, so the two forms agree.
 */
#include "PriceText.h"

#include "documents/CalculationBody.h"
#include "documents/CalculationReport.h"
#include "documents/ServiceKind.h"
#include "documents/TextColumns.h"
#include "engine/NumberFormat.h"

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// The right edges fit the headings: seven-letter "najniži" written from tab 40 reaches 47, and
// "najviši" from tab 56 reaches 63.
void writeRange(TextColumns& out, const QString& lowest, const QString& highest) {
    out.rightAligned(lowest, 47);
    out.rightAligned(highest, 63);
    out.endLine();
}

// Before a variant is chosen, as the window shows it: each phase's lowest and highest amount,
// the totals between which the variant chooses, and how to choose it.
QStringList rangeText(const CalcState& state) {
    TextColumns out;
    writeHeadOfPrice(state, out);
    if (!writesWithoutPhases(state)) {
        out.tab(3);
        out.write(u"Naziv faze usluge"_s);
        out.tab(27);
        out.write(u"udio"_s);
    }
    out.tab(40);
    out.write(u"najniži"_s);
    out.tab(56);
    out.write(u"najviši"_s);
    out.endLine();
    out.line(ruleLine(u'-', kRuleWidth));
    if (!writesWithoutPhases(state)) {
        // The second bound keeps the index inside the phase array whatever the count says.
        for (int i = 0; i < state.phaseCount && i < kMaxPhases; ++i) {
            const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
            out.write(phase.name);
            out.rightAligned(QString::number(phase.sharePercent), 29);
            out.write(u" %"_s);
            writeRange(out, phase.amountMin.text(), phase.amountMax.text());
        }
        out.line(ruleLine(u'-', kRuleWidth));
    }
    out.tab(3);
    out.write(u"Ukupno:"_s);
    writeRange(out, state.totalMin.text(), state.totalMax.text());
    out.emptyLines(1);
    out.line(u"Iznos izračuna bira varijanta: --variant lowest, middle ili highest"_s);
    out.line(u"(najniži, srednji ili najviši broj norma sati)."_s);
    return out.lines();
}

} // namespace

QString priceText(const CalcState& state, const ProgramStamp& stamp) {
    // A state without a lowest total has no range to choose from, so it takes the report's body
    // even when no amount is chosen.
    const bool chosen = chosenAmountShown(state) != 0.0 || !state.totalMin.value;
    QString text;
    for (const QString& line : chosen ? calculationBody(state, false, stamp) : rangeText(state)) {
        text += line;
        text += u'\n';
    }
    return text;
}

} // namespace vesk::cli
