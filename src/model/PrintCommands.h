#pragma once

// The printing commands of the toolbar, provided by the printing layer: each shows its own
// boxes (nothing to print, the printer dialog, a window too wide).
namespace vesk {

class PrintCommands {
public:
    virtual ~PrintCommands() = default;

    // Button 18 "Ispis izračuna, direktni": prints the calculation on display.
    virtual void printCalculation() = 0;

    // Button 19 "Slika okna": a picture of the window, printed, or stored as a bitmap in
    // "Ispisi" when `store` (menu "Po&hrana" of "&Slika okna").
    virtual void takeWindowSnapshot(bool store) = 0;
};

} // namespace vesk
