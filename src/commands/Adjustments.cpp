/*
 * Changes the norm hours of the session's calculation by a percentage, by rounding, by an entered
 * total or for one phase. The methods that ask for a value share a path: check that the state
 * allows the change, place and show a prompt, parse the answer, test its range, and hand the
 * result to the session's normHours(), which does the change. Rounding skips the prompt. The
 * position of the boxes is state shared by prompts and messages, so the order of placing and
 * showing matters.
 */
#include "Adjustments.h"

#include "NumberEntry.h"
#include "engine/NormHourChanges.h"
#include "engine/PhaseFigures.h"
#include "engine/Rounding.h"
#include "session/RenderOnReturn.h"

#include <QStringBuilder>
#include <QStringList>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// The two report texts end in "~ " because the typed rate and " %" are appended to one of them.
struct ChangeTexts {
    QString prompt;
    QString title;
    QString proposed;
    QString allHours; // the report in lblMV, before the rate
    QString choice;   // the same for a percentage fee or a spatial plan
};

// Both sets are built on the first call and live until the program ends, so callers may keep the
// returned reference.
const ChangeTexts& changeTexts(bool increase) {
    static const ChangeTexts kDecrease{
        QStringList{u"Odustajanje ne mijenja vaš odabir."_s,
                    u"Unesite stopu umanjenja koja će se primjeniti na norma sate svih faza."_s,
                    u"Stopa je cijeli broj. Upis 0 ostavlja prethodno stanje."_s,
                    u"Ogledni primjer unosa stope uvećanja je:"_s}
            .join(kCr),
        u" Unos stope umanjenja norma sati svih faza"_s,
        u"8"_s,
        u"Svi norma sati su umanjeni za ~ "_s,
        u"Odabir je umanjen za ~ "_s,
    };
    static const ChangeTexts kRaise{
        QStringList{
            u"Odustajanje ne mijenja vaš odabir."_s,
            u"Unesite stopu uvećanja koja će se primjeniti na pripadne norma sate svih faza."_s,
            u"Stopa se unosi kao cijeli broj. Upis 0 vraća početno stanje."_s,
            u"Ogledni primjer unosa stope uvećanja je:"_s}
            .join(kCr),
        u" Unos stope uvećanja norma sati svih faza"_s,
        u"5"_s,
        u"Svi norma sati su povišeni za ~ "_s,
        u"Odabir je povišen za ~ "_s,
    };
    return increase ? kRaise : kDecrease;
}

QString plain(double value) {
    return formatNumber(value, NumberPattern::General);
}

// The phases' norm hours can be rounded or replaced once a variant is chosen; an electrical
// design, priced by a percentage, has none.
bool phaseNormHoursAdjustable(const CalcState& state) {
    return state.chosenNs.shown() != 0.0 && state.phasesShown &&
           state.pricing != PricingKind::ElectricalDesign;
}

// Picks the wording of the note in generalChange: these kinds of pricing report a changed choice,
// the others report changed norm hours of all phases.
bool reportsChoiceOnly(const CalcState& state) {
    return state.pricing == PricingKind::ElectricalDesign ||
           state.pricing == PricingKind::ElectricalConsulting || state.unitBased;
}

} // namespace

// The guard is created before generalChange runs, so its early returns are covered as well.
void Adjustments::generalDecrease() {
    const RenderOnReturn rendered{m_session};
    generalChange(false);
}

void Adjustments::generalIncrease() {
    const RenderOnReturn rendered{m_session};
    generalChange(true);
}

// Does the work of both buttons; the direction selects the button the boxes are placed under, the
// texts and the way the factor is computed.
void Adjustments::generalChange(bool increase) {
    const int button = increase ? 9 : 8;
    const CalcState& state = m_session.state();
    PositionedBoxes& boxes = m_session.boxes();
    if (state.chosenAmount.shown() == 0.0) {
        boxes.placeBelowButton(button);
        boxes.showNoNormHours();
        return;
    }
    // A second change starts from the unchanged norm hours, never from the first change.
    m_session.normHours().undoGeneralChange();
    const ChangeTexts& texts = changeTexts(increase);
    // Captions, place and hook are meant for the box askText opens, so they are set before it.
    boxes.setCaptions(PositionedBoxes::kPromptCaptions);
    boxes.placeBelowButton(button);
    boxes.armBoxHook();
    const std::optional<QString> answer = boxes.askText(texts.prompt, texts.title, texts.proposed);
    // Cancel and an empty text end here, as 0 does below. The undo above has already run by then,
    // so an earlier general change is gone in these cases too.
    if (!answer || answer->isEmpty()) {
        return;
    }
    const std::optional<double> rate = parseEntry(*answer);
    if (rate && *rate == 0.0) {
        return;
    }
    // A refused rate counts as 0: the factor stays at 1 with the norm hours restored above.
    if (!rate) {
        boxes.showBadEntry();
        return;
    }
    // The rate parsed as a number, but it may still give no factor; that case is refused like an
    // unreadable entry.
    const std::optional<double> factor = generalChangeFactor(*rate, increase);
    if (!factor) {
        // Only the decrease moves its message to the middle of the form; the increase sets no new
        // place here.
        if (!increase) {
            boxes.placeFormMiddle();
        }
        boxes.showBadEntry();
        return;
    }
    std::optional<QString> note;
    // The note is made only when the factor really moves in the asked direction. With 5 typed for
    // an increase and a factor above 1, it ends in "povišeni za ~ 5 %"; a factor of exactly 1
    // passes no note. The text is the user's own entry, not the parsed number.
    if (increase ? *factor > 1.0 : *factor < 1.0) {
        note = (reportsChoiceOnly(state) ? texts.choice : texts.allHours) % *answer % u" %"_s;
    }
    m_session.normHours().applyGeneralChange(*factor, note);
}

// Does nothing, and shows no box, when the phases have no adjustable norm hours.
void Adjustments::roundPhaseNs() {
    const RenderOnReturn rendered{m_session};
    if (phaseNormHoursAdjustable(m_session.state())) {
        m_session.normHours().roundPhaseNs();
    }
}

// Asks for one total for the whole service and spreads it over the phases. Phases that can't be
// adjusted end it silently, while a missing total shows a box.
void Adjustments::enterTotalNs() {
    const RenderOnReturn rendered{m_session};
    const CalcState& state = m_session.state();
    if (!phaseNormHoursAdjustable(state)) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    boxes.placeBelowButton(ToolbarButton::TotalNs);
    if (!state.totalMin.value) {
        boxes.showNoServiceChosen();
        return;
    }
    // The limits named in the prompt are nsMin and nsMax, the same two the answer is tested
    // against below.
    const QString prompt =
        QStringList{u"Odustajanje, 'Cancel', ostavlja / vraća poćetno stanje."_s,
                    u"Unesite odgovarajući zaokruženi broj norma sati."_s,
                    u"Okvir za ovu uslugu je od "_s %
                        formatNumber(state.nsMin, NumberPattern::Grouped) % u" do "_s %
                        formatNumber(state.nsMax, NumberPattern::Grouped) % u" Ns."_s,
                    u"Unešeni norma sati se odnose na cijelu uslugu i rasporedit "_s
                    u"će se prema udjelu svih faza, uključivo i na one isključene."_s,
                    u"Ogledni primjer unosa norma sati je:"_s}
            .join(kCr);
    // A box of the system's own, at a fixed place of the screen: no captions, no hook, and
    // the position of the positioned boxes stays as it was.
    const BoxPoint before{boxes.boxX(), boxes.boxY()};
    boxes.setPosition({6100, 3600});
    const std::optional<QString> answer = boxes.askText(
        prompt, u"Unos iskustvenog broja Ns"_s, plain(middleNormHours(state.nsMin, state.nsMax)));
    // Restored before the answer is looked at, so that leaving the prompt also keeps the old
    // position.
    boxes.setPosition(before);
    if (!answer || answer->isEmpty()) {
        return;
    }
    const std::optional<double> value = parseEntry(*answer);
    // Both limits are themselves accepted. The test for a missing value comes first because the
    // comparisons read it.
    if (!value || *value < state.nsMin || *value > state.nsMax) {
        boxes.placeFormMiddle();
        boxes.showBadEntry();
        return;
    }
    m_session.normHours().spreadTotalNs(*value);
}

// Replaces the norm hours of a single phase, counted from 0. An index outside the phases in use is
// ignored before it can reach the array.
void Adjustments::enterPhaseNs(int index) {
    const RecordedEntry recorded(m_session.recorder(), RecordedAction::PhaseNs, {index});
    const RenderOnReturn rendered{m_session};
    const CalcState& state = m_session.state();
    if (index < 0 || index >= state.phaseCount) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    const WindowGeometry& geometry = boxes.geometry();
    if (state.chosenAmount.shown() == 0.0) {
        boxes.setPosition(
            {m_window.phaseFrameLeft() + geometry.windowLeft(), geometry.windowTop()});
        boxes.showNoNormHours();
        return;
    }
    const PhaseRow& phase = state.phases[static_cast<size_t>(index)];
    // This one value gives the upper limit, the proposal and the final test. With 40 norm hours
    // the prompt names 80 as the highest entry and proposes 36.
    const double ns = phase.ns.shown();
    const QString prompt =
        QStringList{
            u"Odustajanje ostavlja postojeće norma sate."_s,
            u"Računski norma sati su: "_s % phase.ns.text() % u" iz okvira "_s %
                plain(roundHalfEven(phaseShare(phase.sharePercent, true, state.nsMin))) % u" - "_s %
                plain(roundHalfEven(phaseShare(phase.sharePercent, true, state.nsMax))) % u". "_s,
            u"Željene norma sate unosite kao cijeli broj, bez decimala, u rasponu od 0 "
            u"(nema faze) do dvostrukog odabranog iznosa, u ovom slučaju: "_s %
                plain(roundHalfEven(2.0 * ns)),
            u"Nulu uklanjate ponovnim odabirom cijene ili kvačicom!"_s,
            u"Ogledni primjer unosa broja sati, umanjen za oko 10 % je:"_s}
            .join(kCr);
    boxes.setCaptions(PositionedBoxes::kPromptCaptions);
    // Half the sum of the window's width and left edge, just under the toolbar: a width of 12000
    // and a left edge of 2000 give 7000 across.
    boxes.setPosition({divideTwips(geometry.windowWidth() + geometry.windowLeft(), 2),
                       geometry.toolbarHeight() + geometry.windowTop()});
    boxes.armBoxHook();
    const std::optional<QString> answer =
        boxes.askText(prompt, u" Unos procijenjenih norma sati"_s, plain(roundHalfEven(ns * 0.9)));
    if (!answer || answer->isEmpty()) {
        return;
    }
    const std::optional<double> value = parseEntry(*answer);
    // For 40 norm hours 0 and 80 both pass and 81 is refused. A phase standing at 0 accepts
    // nothing but 0, so this prompt can't bring it back.
    if (!value || *value < 0.0 || *value > 2.0 * ns) {
        boxes.placeFormMiddle();
        boxes.showBadEntry();
        return;
    }
    m_session.normHours().setPhaseNs(index, *value);
}

} // namespace vesk
