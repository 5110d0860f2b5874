/*
 * Drives one calculation through m_session and m_commands as a user would, one step at a time. A
 * step returns nothing when it went through or was not asked for, and a RunEnd when the run must
 * stop: a UsageError for a request that does not fit, or a Refusal read from a box the step
 * showed. The usual step notes its option with beginStep(), acts, then asks
 * refusalSinceLastLook(), and the steps share the counter m_boxesSeen for that. What a step may do
 * depends on the state the earlier ones left, so their order matters.
 */
#include "PriceRun.h"

#include "ServiceNames.h"
#include "catalogue/Catalogue.h"
#include "documents/AtomicFile.h"
#include "documents/CalculationBody.h"
#include "documents/CalculationReport.h"
#include "documents/Cp1250.h"
#include "documents/DocumentBoxes.h"
#include "engine/PhaseBreakdown.h"

#include <algorithm>
#include <array>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

RunEnd usage(const QString& text) {
    return UsageError{text};
}

// The refusal that ended a step, when it is the one named.
Refusal* refusalNamed(std::optional<RunEnd>& end, QStringView name) {
    // The end may be empty or hold a UsageError, and both give null. The pointer leads into `end`
    // itself, so a caller that sets its reason changes the end it is about to return.
    auto* refusal = end ? std::get_if<Refusal>(&*end) : nullptr;
    return refusal != nullptr && refusal->name == name ? refusal : nullptr;
}

// The names carry no "--", since stepName() puts it in front. None is reached too, because
// chooseService() begins its step before it looks at the kind of service.
QString serviceOption(ServiceBy by) {
    switch (by) {
    case ServiceBy::Code:
        return u"service"_s;
    case ServiceBy::Entry:
        return u"entry"_s;
    case ServiceBy::Supervision:
        return u"supervision"_s;
    case ServiceBy::None:
        break;
    }
    return {};
}

// The categories a click is taken on now, for the message that names them.
QString clickableCategories(const CalcSession& session) {
    QStringList names;
    for (const Category category : Category::all()) {
        if (session.options().categoryClickable(category)) {
            names.append(category.numeral());
        }
    }
    return names.join(u", "_s);
}

QString clickableScales(const CalcSession& session) {
    QStringList scales;
    for (int k = 0; k < kScaleCount; ++k) {
        if (session.options().scaleClickable(k)) {
            scales.append(QString::number(mapScaleAt(k)));
        }
    }
    return scales.join(u", "_s);
}

} // namespace

std::optional<RunEnd> PriceRun::run() {
    using Step = std::optional<RunEnd> (PriceRun::*)();
    // compute() reads from the state which controls the chosen service shows, and the later steps
    // work on the price it made, so neither can move ahead of what it depends on.
    static constexpr std::array<Step, 11> kSteps{
        &PriceRun::chooseRate,    &PriceRun::chooseService,  &PriceRun::typeValue,
        &PriceRun::compute,       &PriceRun::applyDeviation, &PriceRun::setHourPrice,
        &PriceRun::chooseVariant, &PriceRun::excludePhases,  &PriceRun::changeGenerally,
        &PriceRun::writeReport,   &PriceRun::writePdf,
    };
    for (const Step step : kSteps) {
        if (auto end = (this->*step)()) {
            return end;
        }
    }
    return std::nullopt;
}

// Takes the same first two steps as run() and stops there, so the session shows what the service
// offers with nothing computed.
std::optional<RunEnd> PriceRun::runUpToService() {
    if (auto end = chooseRate()) {
        return end;
    }
    return chooseService();
}

// Looks only at boxes not yet looked at. With one box seen and three shown, it starts at the
// second; if that one only informs and the third refuses, the third ends the run. The refusal is
// labelled with the current step, so beginStep() must have been called before the action.
std::optional<RunEnd> PriceRun::refusalSinceLastLook(const QString& otherErrorName) {
    const auto& shown = m_boxes.messages();
    std::optional<RunEnd> end;
    for (; m_boxesSeen < shown.size() && !end; ++m_boxesSeen) {
        if (auto refusal = refusalOf(shown[m_boxesSeen], otherErrorName)) {
            refusal->step = stepName();
            end = *refusal;
        }
    }
    // The loop stops at the first refusal; the boxes behind it count as seen too, so that a later
    // look does not blame them on another step.
    m_boxesSeen = shown.size();
    return end;
}

// The answer is queued before the command runs, because the command asks for it while it runs. A
// BadEntry box only says that the entry was refused, so the reason is worked out here from the
// option and the value; other refusals keep their own text.
template <typename Command>
std::optional<RunEnd> PriceRun::answered(const QString& option, const QString& answer,
                                         Command run) {
    beginStep(option, answer);
    m_boxes.queueAnswer(answer);
    run();
    // An answer that no box took must not wait in the queue for the box of a later step.
    m_boxes.clearAnswers();
    std::optional<RunEnd> end = refusalSinceLastLook(u"Refused"_s);
    if (Refusal* refusal = refusalNamed(end, u"BadEntry")) {
        refusal->reason = refusedValueReason(option, answer);
    }
    return end;
}

void PriceRun::beginStep(const QString& option, const std::optional<QString>& value) {
    m_stepOption = option;
    m_stepValue = value;
}

// With the option "category" and the value "V" this gives "--category V"; without a value the
// option stands alone, as in "compute".
QString PriceRun::stepName() const {
    return m_stepValue ? u"--"_s + m_stepOption + u' ' + *m_stepValue : m_stepOption;
}

QString PriceRun::serviceName() const {
    return m_request->service;
}

std::optional<RunEnd> PriceRun::chooseRate() {
    if (!m_request->rate) {
        return std::nullopt;
    }
    // begin() has already set the working currency, so a --rate given without --currency is judged
    // by the stored setting.
    if (m_session.state().inEuro()) {
        return UsageError{u"--rate ide uz --currency kn: u eurima je tečaj stalan, 7,5345 kn"_s};
    }
    return answered(u"rate"_s, *m_request->rate,
                    [this] { m_commands->runMenuCommand(MenuCommand::ChooseCurrency); });
}

// An unknown name ends as a usage error before the session is touched. A known one is chosen in
// the way its kind is reached in the window: by row, by menu entry or through the supervision
// panel.
std::optional<RunEnd> PriceRun::chooseService() {
    const QString& name = m_request->service;
    beginStep(serviceOption(m_request->serviceBy), name);
    switch (m_request->serviceBy) {
    case ServiceBy::Code: {
        const ServiceRow* row = serviceRowOfCode(name);
        if (row == nullptr) {
            return usage(u"nepoznata šifra usluge "_s + name + u"; --service prima jednu od: "_s +
                         serviceCodes().join(u", "_s) + u" (nadzor: --supervision VRSTA)"_s);
        }
        m_session.selection().selectService(*row);
        break;
    }
    case ServiceBy::Entry: {
        // The row only proves that the entry exists; the choice itself is made by name, as from
        // the menu.
        const ServiceRow* row = findMenuEntryPlain(name);
        if (row == nullptr) {
            return usage(u"nepoznata stavka izbornika "_s + name +
                         u"; sve stavke navodi vesk-calc services"_s);
        }
        m_session.selection().chooseMenuEntry(name);
        break;
    }
    case ServiceBy::Supervision: {
        const int index = supervisionIndexOf(name);
        if (index < 0) {
            return usage(u"nepoznata vrsta nadzora "_s + name +
                         u"; --supervision prima jednu od: "_s + supervisionKinds().join(u", "_s));
        }
        // The kinds belong to the panel, so it is opened before one of them is chosen.
        m_session.supervision().openSupervisionPanel();
        m_session.supervision().chooseSupervisionKind(index);
        break;
    }
    case ServiceBy::None:
        return usage(u"navedite uslugu"_s);
    }
    // The name box is entered before it is edited, as a user would do it. No new step begins here,
    // so a refusal is still reported under the service option.
    if (m_request->name) {
        m_session.nameBox().focused();
        m_session.nameBox().edited(*m_request->name);
    }
    return refusalSinceLastLook(u"Refused"_s);
}

std::optional<RunEnd> PriceRun::typeValue() {
    if (!m_request->value) {
        return std::nullopt;
    }
    beginStep(u"value"_s, *m_request->value);
    // A value the input box does not take is a mistake in the command line, not a refusal of the
    // calculation, so it ends as a usage error.
    if (m_session.input().editInput(*m_request->value) != InputVerdict::Taken) {
        return usage(u"--value prima cijeli broj od najviše 12 znamenki: 1000000"_s);
    }
    return refusalSinceLastLook(u"Refused"_s);
}

// The controls the service shows decide how the price is computed: a click on a category, a click
// on a scale, or the compute button when neither is shown. Categories are asked about first.
std::optional<RunEnd> PriceRun::compute() {
    const CalcState& state = m_session.state();
    if (state.categoriesShown) {
        return clickCategory();
    }
    if (state.scalesShown) {
        return clickScale();
    }
    // A service with neither control cannot use these options, and saying so is better than
    // dropping them silently. A scale of 0 means that none was given.
    if (m_request->category || m_request->scale != 0) {
        return usage(serviceName() + u" se računa bez stupnja složenosti i mjerila"_s);
    }
    beginStep(u"compute"_s, std::nullopt);
    m_commands->runToolbarCommand(ToolbarButton::Compute);
    // An error box of no known kind shown during a computation is taken for a refusal by the
    // formula; the two clicks below do the same.
    return refusalSinceLastLook(QString::fromLatin1(outcomeName(Outcome::FormulaRefused)));
}

// The click computes at once, so no compute button follows it. A missing category and one that
// cannot be clicked both end with the list of those that can.
std::optional<RunEnd> PriceRun::clickCategory() {
    if (!m_request->category) {
        return usage(serviceName() + u" traži --category, jedan od: "_s +
                     clickableCategories(m_session));
    }
    const Category category = *m_request->category;
    if (!m_session.options().categoryClickable(category)) {
        return usage(serviceName() + u" nudi --category "_s + clickableCategories(m_session));
    }
    beginStep(u"category"_s, category.numeral());
    m_session.options().categoryClicked(category);
    return refusalSinceLastLook(QString::fromLatin1(outcomeName(Outcome::FormulaRefused)));
}

std::optional<RunEnd> PriceRun::clickScale() {
    const std::optional<int> index = mapScaleIndex(m_request->scale);
    // A scale without an index has to be caught first, since the second test reads the index.
    if (!index || !m_session.options().scaleClickable(*index)) {
        return usage(serviceName() + u" traži --scale, jedno od: "_s + clickableScales(m_session));
    }
    beginStep(u"scale"_s, QString::number(m_request->scale));
    m_session.options().scaleClicked(*index);
    return refusalSinceLastLook(QString::fromLatin1(outcomeName(Outcome::FormulaRefused)));
}

std::optional<RunEnd> PriceRun::applyDeviation() {
    if (!m_request->deviation) {
        return std::nullopt;
    }
    // Button 7 offers the dialog to every service but the plans and supervision; the help
    // file it opens beside the dialog has no part in a run without a window.
    const CalcState& state = m_session.state();
    if (state.unitBased || state.supervision) {
        return usage(serviceName() + u" ne prima odstupanje"_s);
    }
    beginStep(u"deviation"_s, *m_request->deviation);
    // No answer is queued here as in answered(): m_deviations was given the rate and the direction
    // when the run began, and the dialog takes them from there.
    m_commands->deviations().runDeviations();
    std::optional<RunEnd> end = refusalSinceLastLook(u"Refused"_s);
    if (Refusal* refusal = refusalNamed(end, u"BadEntry")) {
        refusal->reason = refusedValueReason(u"deviation", *m_request->deviation);
    }
    return end;
}

std::optional<RunEnd> PriceRun::setHourPrice() {
    if (!m_request->hourPrice) {
        return std::nullopt;
    }
    return answered(u"hour-price"_s, *m_request->hourPrice,
                    [this] { m_commands->runMenuCommand(MenuCommand::OneOffHourPrice); });
}

// A click on the lower total, the chosen amount or the upper total of the price strip.
std::optional<RunEnd> PriceRun::chooseVariant() {
    // Without a price panel there is nothing to click, so the variant is passed over and the run
    // goes on.
    if (m_request->variant == PriceVariant::None || !m_session.state().pricePanelShown) {
        return std::nullopt;
    }
    beginStep(u"variant"_s, variantName(m_request->variant));
    m_session.priceStrip().chooseVariant(m_request->variant);
    return refusalSinceLastLook(u"Refused"_s);
}

// A click that clears the phase's check box.
std::optional<RunEnd> PriceRun::excludePhases() {
    for (const int number : m_request->exclude) {
        // The state is asked for again on each round, since the click before may have changed it.
        const CalcState& state = m_session.state();
        if (!state.phasesShown || number > state.phaseCount) {
            return usage(state.phasesShown ? serviceName() + u" ima faze od 1 do "_s +
                                                 QString::number(state.phaseCount)
                                           : serviceName() + u" nema faza"_s);
        }
        // A check box that is disabled cannot be clicked, so its phase is passed over without an
        // error. Phase numbers start at 1 and the array at 0: number 3 is phases[2] and is clicked
        // as index 2.
        if (!state.phaseGridEnabled || !state.phases[static_cast<size_t>(number - 1)].enabled) {
            continue;
        }
        beginStep(u"exclude"_s, QString::number(number));
        m_session.priceStrip().phaseIncludedClicked(number - 1, false);
        // Looking after each click lets the refusal name the phase it came from, as in "--exclude
        // 3".
        if (auto end = refusalSinceLastLook(u"Refused"_s)) {
            return end;
        }
    }
    return std::nullopt;
}

// Makes at most one change: when a decrease is given, the increase is not looked at.
std::optional<RunEnd> PriceRun::changeGenerally() {
    if (m_request->decrease) {
        return answered(u"decrease"_s, *m_request->decrease,
                        [this] { m_commands->runToolbarCommand(ToolbarButton::GeneralDecrease); });
    }
    if (m_request->increase) {
        return answered(u"increase"_s, *m_request->increase,
                        [this] { m_commands->runToolbarCommand(ToolbarButton::GeneralIncrease); });
    }
    return std::nullopt;
}

// What the store command writes, to the file asked for instead of into "Ispisi".
std::optional<RunEnd> PriceRun::writeReport() {
    if (!m_request->reportPath) {
        return std::nullopt;
    }
    beginStep(u"report"_s, *m_request->reportPath);
    PositionedBoxes& boxes = m_session.boxes();
    // The button counts as pressed while the command works, and each way out below has to release
    // it.
    boxes.setPressedButton(ToolbarButton::StoreReport);
    // An amount of exactly 0.0 stands for none chosen. The box is shown as the window would show
    // it, and the refusal is then read back from that box.
    if (chosenAmountShown(m_session.state()) == 0.0) {
        boxes.placeBelowButton(ToolbarButton::StoreReport);
        boxes.showNoNormHours();
        boxes.setPressedButton(std::nullopt);
        return refusalSinceLastLook(u"Refused"_s);
    }
    const QByteArray bytes = encodeLines(reportLines(m_session.state(), m_settings.stamp));
    // A path of "-" writes no file: the bytes wait in m_reportBytes for the caller to put on
    // standard output.
    if (*m_request->reportPath == u"-") {
        m_reportBytes = bytes;
        boxes.setPressedButton(std::nullopt);
        return std::nullopt;
    }
    const std::optional<WriteFailure> failure = replaceFile(*m_request->reportPath, bytes);
    if (failure) {
        // The failure is turned into a box first, because writeEnded() finds refusals only among
        // the boxes shown.
        showWriteFailure(boxes, *failure);
    }
    boxes.setPressedButton(std::nullopt);
    return writeEnded(failure);
}

// An error box of no known kind is named WriteFailed here. Only that refusal gets the description
// of the failure as its reason; a refusal of another name stays as it is.
std::optional<RunEnd> PriceRun::writeEnded(const std::optional<WriteFailure>& failure) {
    std::optional<RunEnd> end = refusalSinceLastLook(u"WriteFailed"_s);
    if (Refusal* refusal = refusalNamed(end, u"WriteFailed"); refusal != nullptr && failure) {
        refusal->reason = u"ne može se pisati: "_s + failure->description;
    }
    return end;
}

} // namespace vesk::cli
