#pragma once

#include "PriceVariant.h"
#include "ShownNumber.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The one calculation of the window: the chosen service, the typed input, the
// factors, the bounds, the norm hours, the phases and the price strip. Amounts
// are in the entry currency (`currencyLabel`); bounds are whole entry-currency units.
namespace vesk {

inline constexpr int kMaxPhases = 8;
inline constexpr int kCategoryCount = 6;
inline constexpr int kScaleCount = 3;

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

struct CalcState {
    QString serviceCode;
    bool supervision = false;
    QString supervisionKind;
    bool unitBased = false;
    QString title; // the service heading, lblProjekt
    QString helpTopic;
    int topCategory = 0;
    QString categoryLabel;

    // The currency the calculation started in ("kn"; empty after a spatial plan), and the
    // rate lblKurs showed when the question whether to go on in kuna was answered.
    QString startCurrency = QStringLiteral("kn");
    double savedRate = 1.0;
    bool currencyConverted = false;       // converted kn <-> € since the service was chosen;
                                          // asks whether to go on in kuna
    bool enterComputes = false;           // the next Enter runs the compute command
    std::int16_t standardHourPrice = 100; // kuna per norm hour, the "Satnica" setting
    double vatRate = 25.0;                // percent, the "ZadnjaStopa" setting

    std::optional<double> budgetValue; // whole; entry currency or accounting units
    // The value as typed in kuna before a conversion to euro rounded it; the way back
    // restores it. Any edit of the box forgets it.
    std::optional<double> budgetBeforeConversion;
    int category = 0; // 1..6, 0 = none
    std::array<bool, kCategoryCount> categoryEnabled{true, true, true, true, true, true};
    int mapScale = 0; // 1000, 2000, 5000, 0 = none
    std::array<bool, kScaleCount> scaleEnabled{true, true, true};

    double kunaFactor = 1.0;
    double exchangeRate = 1.0;
    std::int32_t pvLow = 0;
    std::int32_t pvHigh = 0;
    std::array<std::int32_t, 3> categoryLimit{0, 0, 0};
    double nsMultiplier = 1.0;
    double adjustFactor = 1.0;

    double nsMin = 0.0;
    std::int32_t nsMax = 0;
    double hourPrice = 0.0;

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

    QString stepHint = QStringLiteral("ODABERITE VRSTU USLUGE");
    QString feeRatioText;
    bool feeRatioShown = false;
    QString rangeText;
    QString currencyLabel = QStringLiteral("kn");
    bool pricePanelShown = false;
    bool phaseGridEnabled = false;

    double budget() const { return budgetValue.value_or(0.0); }
    // The typed value in kuna, the argument of every curve.
    double budgetInKuna() const { return budget() * kunaFactor; }
};

// The category chosen for a computation, as a roman numeral ("" for none).
QString romanCategory(int category);

} // namespace vesk
