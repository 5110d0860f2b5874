#pragma once

#include <optional>

// The 26 buttons of the toolbar by what they do; each keeps its window index cmd(i), which
// the geometry, the menus' twins and the box positions below a button count by.
namespace vesk {

enum class ToolbarButton {
    Compute = 0,        // "Cijena bez uvjeta"
    ToKuna = 1,         // € u kn
    ToEuro = 2,         // kn u €
    ChooseCurrency = 3, // another rate
    Lowest = 4,         // the variants of the price strip
    Middle = 5,
    Highest = 6,
    Deviations = 7,      // deviations from the regulation
    GeneralDecrease = 8, // of all phases' norm hours
    GeneralIncrease = 9,
    RoundPhaseNs = 10, // the phases' norm hours rounded
    Clear = 11,        // the results emptied
    TotalNs = 12,      // the total norm hours entered
    StoreReport = 13,  // the calculation into "Ispisi"
    ViewReport = 14,
    CreateOffer = 15, // the open offer in "Ponude"
    ViewOffer = 16,
    CloseOffer = 17,
    PrintCalculation = 18,
    PrintSnapshot = 19,    // the window's picture
    BudgetProgram = 20,    // the "Ipv…" program
    HourPriceProgram = 21, // the "Cns…" program
    Enlarge = 22,          // the window a third wider
    RegulationsHelp = 23,
    Manual = 24,
    Exit = 25,
};

inline constexpr int kToolbarButtonCount = 26;

constexpr int buttonIndex(ToolbarButton button) {
    return static_cast<int>(button);
}

// The button of window index cmd(index); nothing outside 0..25.
constexpr std::optional<ToolbarButton> toolbarButtonAt(int index) {
    if (index < 0 || index >= kToolbarButtonCount) {
        return std::nullopt;
    }
    return static_cast<ToolbarButton>(index);
}

} // namespace vesk
