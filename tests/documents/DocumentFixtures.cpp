/*
 * Builds ready-made calculations for the document tests and compares written documents with golden
 * files. A builder starts from service(), adds phases or figures, has amounts computed or chosen,
 * and passes the state to shown(), which sets labels and frames. The order matters: shown() takes
 * the heading and the hour price text from the state it receives, so flags and price must be set
 * before it, while job names and notes are added to its result. inEuro() then turns a shown
 * calculation into its euro variant.
 */
#include "DocumentFixtures.h"

#include "PricingOfCode.h"
#include "engine/ElectricalFees.h"
#include "engine/NumberFormat.h"
#include "engine/PhaseBreakdown.h"
#include "engine/Rounding.h"
#include "model/ShowResults.h"

#include <QDir>
#include <QFile>
#include <initializer_list>

namespace vesk::testing_support {

using namespace Qt::Literals::StringLiterals;

namespace {

// setPhases() pairs names and shares by position, so a phase inserted here needs a share at the
// same place in each builder that uses the list.
const QStringList kDesignPhases{u"1. Provjera zadatka"_s,  u"2. Idejno rješenje"_s,
                                u"3. Idejni projekt"_s,    u"4. Lokacijska dozvola"_s,
                                u"5. Glavni projekt"_s,    u"6. Građevna dozvola"_s,
                                u"7. Izvedbeni projekt"_s, u"8. Troškovnik"_s};
const QStringList kSpatialPhases{u"1. Polazišta"_s, u"2. Ciljevi prost. uređ."_s,
                                 u"3. Nacrt prijedloga pl."_s, u"4. Prijedlog pl. za j. r."_s,
                                 u"5. Donošenje plana"_s};
const QStringList kElectricalPhases{u"1. Provjera zadatka"_s, u"2. Idejno rješenje"_s,
                                    u"3. Idejni projekt"_s, u"4. Glavni projekt"_s,
                                    u"5. Izvedbeni projekt"_s};

// Builders start at 100 an hour and 25 percent VAT, which keeps expected amounts easy to check:
// 235 norm hours make 23500. One that wants another hour price overwrites it before amounts are
// computed or chosen.
CalcState service(const QString& code, const QString& title, double budget, int category) {
    CalcState state;
    state.serviceCode = code;
    state.pricing = pricingOfCode(code);
    state.title = title;
    state.budgetValue = budget;
    state.category = Category::numbered(category);
    state.hourPrice = 100.0;
    state.vatRate = 25.0;
    return state;
}

// Needs one share per name, since the same index walks shares, names and phase rows. The shares
// are percentages, and each list passed below adds up to 100, for example 20 + 10 + 45 + 15 + 10.
void setPhases(CalcState& state, const QStringList& names, std::initializer_list<int> shares) {
    state.phaseCount = static_cast<int>(names.size());
    int i = 0;
    for (const int share : shares) {
        state.phases[static_cast<size_t>(i)].name = names[i];
        state.phases[static_cast<size_t>(i)].sharePercent = share;
        ++i;
    }
}

// The calculation after the service was chosen and computed: the labels and frames the
// selection sets.
Calculation shown(CalcState state, bool phaseFrame, bool categoryFrame, bool scaleFrame) {
    // Read from the state, so unitBased must already be set when a builder calls this.
    state.inputHeading = state.unitBased ? u"Obračunske jedinice"_s : u"Proračunska vrijednost"_s;
    state.hourPriceText = formatNumber(state.hourPrice, NumberPattern::General);
    state.inputShown = true;
    state.phasesShown = phaseFrame;
    state.categoriesShown = categoryFrame;
    state.scalesShown = scaleFrame;
    state.pricePanelShown = true;
    return Calculation{std::move(state)};
}

// A general decrease by `rate` percent of the phases' norm hours, as the toolbar command does it.
void decreaseAllPhases(CalcState& state, double rate) {
    state.adjustFactor = 1.0 - rate / 100.0;
    // Read before the loop because chosenNs is replaced at the end by the reduced sum.
    const double total = state.chosenNs.orZero();
    double nsSum = 0.0;
    double amountSum = 0.0;
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        // Each phase is rounded by itself, and a disabled one counts as 0. With 366 hours at
        // factor 0.9, a 3 percent phase gets 9.882, so 10 hours and an amount of 1000 at 100 an
        // hour.
        const double ns = roundHalfEven(phase.sharePercent * (total * state.adjustFactor) / 100.0 *
                                        (phase.enabled ? 1 : 0));
        const double amount = roundHalfEven(state.hourPrice * ns);
        phase.ns = ShownNumber::of(ns, NumberPattern::General);
        phase.amountChosen = ShownNumber::of(amount, NumberPattern::Cents);
        nsSum += ns;
        amountSum += amount;
    }
    // The total is the sum of the rounded phases, so it agrees with the rows: 366 hours less 10
    // percent would be 329.4, but the design phases give 10 + 23 + 66 + 10 + 79 + 10 + 105 + 26 =
    // 329.
    state.chosenNs = ShownNumber::of(roundHalfEven(nsSum), NumberPattern::Grouped);
    state.chosenAmount = ShownNumber::of(amountSum, NumberPattern::Cents);
}

// A calculation started in euro at the fixed rate, its price shown as `hourPriceText`.
Calculation inEuro(Calculation c, const QString& hourPriceText) {
    c.state.hourPriceText = hourPriceText;
    c.state.workingCurrency = Currency::Euro;
    c.state.currency.enterWorkingEuro(false);
    c.state.jobName = u"Ured Šimić, Osijek"_s;
    return c;
}

} // namespace

// Other tests rely on the result: a chosen amount of 32900, or 41125 with VAT. decreaseAllPhases()
// must follow chooseMiddle(), since it works on the chosen norm hours.
Calculation buildingDesign() {
    CalcState state = service(u"Avisoko"_s, u"ARHITEKTONSKI PROJEKT ZGRADE"_s, 1500000, 2);
    setPhases(state, kDesignPhases, {3, 7, 20, 3, 24, 3, 32, 8});
    state.nsMin = 312;
    state.nsMax = 421;
    computePhaseAmounts(state);
    computeTotals(state);
    chooseMiddle(state);
    decreaseAllPhases(state, 10);
    Calculation c = shown(std::move(state), true, true, false);
    c.state.jobName = u"Kuća Šimić, Đakovo"_s;
    // The deviation is present only as text; the norm hour limits above are given directly and no
    // step here applies it.
    c.state.deviationNote =
        u"Broj norma sati se temeljem"_s + u"\r\n"_s + u"članka br. 14 mijenja za - 40 %"_s;
    c.state.adjustmentNote = u"Svi norma sati su umanjeni za ~ 10 %"_s;
    c.state.adjustmentNoteShown = true;
    return c;
}

Calculation urbanPlanAtScale() {
    CalcState state = service(u"PPUPUN"_s, u"URBANISTIČKI PLAN NASELJA M 1 : 1000"_s, 10000, 0);
    state.unitBased = true;
    state.pricedByMapScale = true;
    state.currency.countValueInUnits();
    state.mapScale = 1000;
    setPhases(state, kSpatialPhases, {20, 10, 45, 15, 10});
    state.nsMin = 3972;
    state.nsMax = 4772;
    computePhaseAmounts(state);
    computeTotals(state);
    chooseLowest(state);
    return shown(std::move(state), true, false, true);
}

Calculation consultingArchitects() {
    CalcState state =
        service(u"KonzA"_s, u"TEHNIČKO SAVJETOVANJE INVESTITORA - arhitekti"_s, 2000000, 0);
    state.nsMin = 210;
    state.nsMax = 260;
    // No phases are set up here to add up, so the totals are written out as norm hours times the
    // hour price: 210 x 100 and 260 x 100.
    state.totalMin = ShownNumber::of(21000, NumberPattern::GroupedCents);
    state.totalMax = ShownNumber::of(26000, NumberPattern::GroupedCents);
    chooseMiddle(state);
    return shown(std::move(state), false, false, false);
}

Calculation euroConsultingArchitects() {
    CalcState state =
        service(u"KonzA"_s, u"TEHNIČKO SAVJETOVANJE INVESTITORA - arhitekti"_s, 265000, 0);
    // Set before chooseMiddle(), so that 235 hours give the 10692.50 the offer tests expect. The
    // totals below use it too: 210 x 45.5 = 9555 and 260 x 45.5 = 11830.
    state.hourPrice = 45.5;
    state.nsMin = 210;
    state.nsMax = 260;
    state.totalMin = ShownNumber::of(9555, NumberPattern::GroupedCents);
    state.totalMax = ShownNumber::of(11830, NumberPattern::GroupedCents);
    chooseMiddle(state);
    return inEuro(shown(std::move(state), false, false, false), u"45,50"_s);
}

Calculation euroBuildingDesign() {
    CalcState state = service(u"Avisoko"_s, u"ARHITEKTONSKI PROJEKT ZGRADE"_s, 2000000, 4);
    setPhases(state, kDesignPhases, {3, 7, 20, 3, 24, 3, 32, 8});
    state.hourPrice = 13.27;
    state.nsMin = 3512;
    state.nsMax = 3915;
    computePhaseAmounts(state);
    computeTotals(state);
    chooseMiddle(state);
    return inEuro(shown(std::move(state), true, true, false), u"13,27"_s);
}

Calculation consultingElectrical() {
    CalcState state =
        service(u"KonzE"_s, u"TEHNIČKO SAVJETOVANJE INVESTITORA - el. inženjeri"_s, 1000000, 0);
    computeElectricalConsultingFee(state);
    return shown(std::move(state), false, false, false);
}

Calculation electricalSupervision() {
    CalcState state = service(u"NEinst"_s, u"NADZOR ELEKTRO INŽENJERSKIH RADOVA"_s, 500000, 0);
    state.supervision = true;
    computeElectricalSupervisionFee(state);
    return shown(std::move(state), false, false, false);
}

Calculation electricalDesign() {
    CalcState state =
        service(u"Einst"_s, u"ELEKTROTEHNIČKE INSTALACIJE U GRAĐEVINAMA"_s, 370000, 1);
    setPhases(state, kElectricalPhases, {2, 5, 15, 38, 40});
    computeElectricalDesignFee(state);
    Calculation c = shown(std::move(state), true, true, false);
    c.state.jobName = u"Trafostanica Sesvete"_s;
    return c;
}

Calculation buildingSupervision() {
    CalcState state = service(QString(), u"NADZOR ZGRADA"_s, 1000000, 3);
    state.supervision = true;
    state.supervisionKind = u"zgrade"_s;
    state.nsMin = 149;
    state.nsMax = 187;
    state.totalMin = ShownNumber::of(14900, NumberPattern::GroupedCents);
    state.totalMax = ShownNumber::of(18700, NumberPattern::GroupedCents);
    chooseHighest(state);
    Calculation c = shown(std::move(state), false, true, false);
    c.state.jobName = u"Nadzor - Poslovna zgrada Rijeka"_s;
    return c;
}

// The chosen amount as the price strip shows it: "0", or grouped with cents.
Calculation withChosenAmount(Calculation calculation, const QString& text) {
    // Norm hours, phases and totals stay as they were. A text that cannot be parsed counts as 0
    // but still gets the format with cents, as only the exact text "0" selects the plain one.
    calculation.state.chosenAmount =
        ShownNumber::of(parseShownNumber(text).value_or(0.0),
                        text == u"0" ? NumberPattern::General : NumberPattern::GroupedCents);
    return calculation;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString goldenPath(const QString& name) {
    // The directory is joined at compile time, so the macro must expand to a string literal.
    return QStringLiteral(VESK_DOCUMENTS_GOLDEN_DIR "/") + name;
}

::testing::AssertionResult matchesGolden(const QByteArray& actual, const QString& name) {
    const QByteArray expected = fileBytes(goldenPath(name));
    // An unreadable golden file gives empty bytes, so the emptiness check makes a missing one a
    // failure even when the actual bytes are empty too.
    if (!expected.isEmpty() && actual == expected) {
        return ::testing::AssertionSuccess();
    }
    const QString actualPath = QDir::current().filePath(name + u".actual"_s);
    QFile out(actualPath);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(actual);
    }
    return ::testing::AssertionFailure()
           << name.toStdString() << " differs from its golden file (" << expected.size()
           << " bytes expected, " << actual.size() << " written); actual bytes in "
           << actualPath.toStdString();
}

} // namespace vesk::testing_support
