#pragma once

#include "CalcCurrency.h"
#include "Category.h"
#include "Currency.h"
#include "MapScale.h"
#include "PriceVariant.h"
#include "PricingKind.h"
#include "ShownNumber.h"
#include "Step.h"
#include "TypedPrice.h"

#include <QString>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

// The one calculation of the window: the chosen service, the typed input, the
// factors, the bounds, the norm hours, the phases and the price strip, and everything
// else the window shows, which `showResults` derives from it. Amounts are in the price's
// currency; bounds are whole units of the value's currency (see CalcCurrency).
namespace vesk {

inline constexpr int kMaxPhases = 8;
inline constexpr int kSupervisionKinds = 15;
// What the job's name box holds until the user names the job; documents then use the title.
inline const QString kJobNamePlaceholder = QStringLiteral("Naziv - Objekt - Usluga");

enum class FocusTarget { None, InputBox, NameBox };

// A selection the window is asked to make in a text box (the caret when length is 0); it
// applies whenever requests grows.
struct TextSelection {
    int start = 0;
    int length = 0;
    bool toEnd = false; // the caret after the box's whole text, whatever its length
    int requests = 0;

    void select(int from, int count) {
        start = from;
        length = count;
        toEnd = false;
        ++requests;
    }
    void caretToEnd() {
        start = 0;
        length = 0;
        toEnd = true;
        ++requests;
    }
};

// Text colours the calculation gives its labels; the window maps them to RGB.
enum class TextColour {
    Default,
    Green,   // RGB 0,192,0: the lowest variant
    DarkRed, // RGB 192,0,0: the highest variant
    Blue,    // RGB 0,0,255: the middle variant
};

struct PhaseRow {
    QString name;
    int sharePercent = 0;
    bool enabled = true;
    ShownNumber amountMin = ShownNumber::empty(NumberPattern::Cents);
    ShownNumber ns = ShownNumber::of(0, NumberPattern::General);
    ShownNumber amountChosen = ShownNumber::of(0, NumberPattern::General);
    ShownNumber amountMax = ShownNumber::empty(NumberPattern::Cents);
};

// The largest norm-hour price a calculation takes: the standard price is held in 16 bits.
inline constexpr int kHighestHourPrice = std::numeric_limits<std::int16_t>::max();

// A lower and an upper bound of a value.
struct ValueRange {
    double low = 0.0;
    double high = 0.0;
};

struct CalcState {
    QString serviceCode;
    PricingKind pricing = PricingKind::NormHours;
    bool supervision = false;
    QString supervisionKind;
    bool unitBased = false;
    // A plan whose curves follow the chosen map scale.
    bool pricedByMapScale = false;
    QString title; // the service heading, lblProjekt
    QString helpTopic;
    int topCategory = 0;

    bool enterComputes = false;           // the next Enter runs the compute command
    std::int16_t standardHourPrice = 100; // kuna per norm hour, the "Satnica" setting
    double vatRate = 25.0;                // percent, the "ZadnjaStopa" setting

    // The currency every calculation is in from the choice of its service on (the "Valuta"
    // setting): Kuna, or Euro at kEuroRate.
    Currency workingCurrency = Currency::Kuna;
    // The standard price in euro (the "SatnicaEUR" setting).
    TypedPrice euroHourPrice{13.27, QStringLiteral("13,27")};

    std::optional<double> budgetValue; // whole; entry currency or accounting units
    // The value as typed in kuna before a conversion to euro rounded it; the way back
    // restores it. Any edit of the box forgets it.
    std::optional<double> budgetBeforeConversion;
    std::optional<Category> category;
    std::array<bool, kCategoryCount> categoryEnabled{true, true, true, true, true, true};
    int mapScale = 0; // 1000, 2000, 5000, 0 = none
    std::array<bool, kScaleCount> scaleEnabled{true, true, true};

    // What value, price and amounts count in, the value's worth in kuna and the rate in
    // force for the next value.
    CalcCurrency currency;
    std::int32_t pvLow = 0;
    std::int32_t pvHigh = 0;
    std::array<std::int32_t, 3> categoryLimit{0, 0, 0};
    double nsMultiplier = 1.0;
    double adjustFactor = 1.0;

    double nsMin = 0.0;
    std::int32_t nsMax = 0;
    bool nsMinComputed = false; // once any curve gave norm hours; nothing clears it
    // The price of a norm hour in the price's currency, and as lblcNs shows it (a typed
    // price as typed).
    double hourPrice = 0.0;
    QString hourPriceText = QStringLiteral("100");

    int phaseCount = 0;
    std::array<PhaseRow, kMaxPhases> phases{};

    ShownNumber totalMin = ShownNumber::empty(NumberPattern::GroupedCents);
    ShownNumber totalMax = ShownNumber::empty(NumberPattern::GroupedCents);
    ShownNumber chosenNs = ShownNumber::of(0, NumberPattern::General);
    ShownNumber chosenAmount = ShownNumber::of(0, NumberPattern::General);
    PriceVariant selectedVariant = PriceVariant::None;
    TextColour chosenNsColour = TextColour::Default;
    bool adjustmentNoteShown = false; // lblMV, the note of a general adjustment
    bool formulaRefused = false;

    Step step = Step::ChooseService;
    // The fee as a percent of the value, which lblOdnos shows while feeRatioShown (its text
    // is derived, see feeRatioText).
    double feeRatioPercent = 0.0;
    bool feeRatioShown = false;
    // The value's bounds that lblOkvir shows, in the entry currency (its text is derived,
    // see rangeText); none while it is empty.
    std::optional<ValueRange> shownRange;
    bool pricePanelShown = false;
    bool phaseGridEnabled = false;

    // The regions of the window and the notes.
    bool inputShown = false;            // fraPV
    bool categoriesShown = false;       // fraKat
    int categoryColumns = 5;            // I-V, or I-VI
    bool scalesShown = false;           // fraMjerilo
    bool phasesShown = false;           // fraFaze
    bool supervisionPanelShown = false; // picNdzr
    int supervisionChoice = -1;         // optNdz, -1 for none
    std::array<QString, kSupervisionKinds> supervisionCaptions{};
    QString inputHeading = QStringLiteral("Proračunska vrijednost:"); // lblPv
    QString deviationNote;                                            // lblOdstup
    QString adjustmentNote;                                           // lblMV
    QString jobName = kJobNamePlaceholder;                            // txtNaziv
    bool waitNoteShown = false;                                       // lblWait

    // What the window is asked to do next: focus and selections, each applied once.
    FocusTarget focus = FocusTarget::None;
    int focusRequests = 0;
    TextSelection inputSelection; // txtPV
    TextSelection nameSelection;  // txtNaziv

    void requestFocus(FocusTarget target) {
        focus = target;
        ++focusRequests;
    }

    bool inEuro() const { return workingCurrency == Currency::Euro; }
    double budget() const { return budgetValue.value_or(0.0); }
    // The typed value in kuna, the argument of every curve.
    double budgetInKuna() const { return budget() * currency.kunaFactor(); }
};

// The hour price as a label shows it: the value counts as shown, so that amounts and
// documents agree with it; a typed price keeps the text the user typed.
void setHourPrice(CalcState& state, const ShownNumber& price);
void setHourPrice(CalcState& state, double price, const QString& typed);

// What the documents write for the choice: the chosen category ("I".."VI") while the
// category frame shows, else the chosen scale ("Mj 1:1000"...) while the scale frame shows;
// "" with nothing chosen.
QString categoryLabel(const CalcState& state);

} // namespace vesk
