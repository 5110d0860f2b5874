#pragma once

#include "ToolbarButton.h"

#include <array>
#include <optional>
#include <utility>

// The menu items by what they do. The first ones press a toolbar button; the others have
// commands of their own, which live outside the main window and are connected to it
// (documents, prices, help, update check, about box); such an item stays disabled until its
// command is connected.
namespace vesk {

enum class MenuCommand {
    Services,            // mnuDIusluga "&Usluge"
    StoreReport,         // mnuDIPohrana "Po&hrana"
    ViewReport,          // mnuDIUvid "U&vid"
    PrintCalculation,    // mnuDIspis "&Ispis"
    CreateOffer,         // mnuDStvaranje "&Stvaranje"
    ViewOffer,           // mnuDUvid "U&vid"
    CloseOffer,          // mnuDPZatvori "&Zatvaranje"
    PrintWindowPicture,  // mnuDSOI "&Ispis" under "&Slika okna"
    HourPriceProgram,    // mnuDNs "Cns - cjena &NS"
    BudgetProgram,       // mnuDIPT "Ipv - izračun P&V"
    Manual,              // mnuPupute "Upute za korištenje"
    Exit,                // mnuDIzlaz "&Izlaz"
    PrintChosenFile,     // mnuDIPI "Ispis - &odabir"
    ViewChosenFile,      // mnuDIPP "Pregled - oda&bir"
    StoreWindowPicture,  // mnuDSOP "Po&hrana" under "&Slika okna"
    StandardHourPrice,   // mnuONs "&Cijena norma sata"
    TaxRate,             // mnuOStopa "&Stopa poreza"
    OneOffHourPrice,     // mnuOC1 "CNs, &jednokratna"
    ChooseCurrency,      // mnuOtecaj "&Željena valuta"
    RegulationsHelp,     // mnuPstand "Pravilnici, skraćeni sadržaj", F1
    ServiceRegulations,  // mnuPstands "Propisi, ovisno o usluzi, F2"
    DeviationsHelp,      // mnuPodstup "Odstupanja i primjedbe", F3
    PdfArchitects,       // mnuPDFa
    PdfCivil,            // mnuPDFG
    PdfMechanical,       // mnuPDFS
    PdfElectrical,       // mnuPDFE
    ProductWeb,          // mnuPW "Vesk na &Web-u"
    UpdateCheck,         // mnuPD "Ima li &dogradnja"
    CurveWindow,         // mnuDKrivulja "&Krivulja norma sati" under "&Cijena", Ctrl+K
    TargetFee,           // mnuDCilj "Ciljana &cijena…"
    SaveReportPdf,       // mnuDIPDF "Spremi kao &PDF…" beside the report
    PrintReportDocument, // mnuDIDok "Ispis &dokumenta…": the PDF's layout on paper
    SaveOfferPdf,        // mnuDPPDF "Spremi kao &PDF…" beside closing the offer
    PrintOfferDocument,  // mnuDPDok "Ispis &dokumenta…"
    OfficeDetails,       // mnuOUred "Podaci &ureda"
    About,               // mnuPoprog "&O programu"
};

inline constexpr int kMenuCommandCount = static_cast<int>(MenuCommand::About) + 1;

// The items that do nothing of their own but press a toolbar button.
inline constexpr std::array<std::pair<MenuCommand, ToolbarButton>, 11> kMenuPresses{{
    {MenuCommand::Services, ToolbarButton::Compute},
    {MenuCommand::StoreReport, ToolbarButton::StoreReport},
    {MenuCommand::ViewReport, ToolbarButton::ViewReport},
    {MenuCommand::PrintCalculation, ToolbarButton::PrintCalculation},
    {MenuCommand::CreateOffer, ToolbarButton::CreateOffer},
    {MenuCommand::ViewOffer, ToolbarButton::ViewOffer},
    {MenuCommand::CloseOffer, ToolbarButton::CloseOffer},
    {MenuCommand::PrintWindowPicture, ToolbarButton::PrintSnapshot},
    {MenuCommand::HourPriceProgram, ToolbarButton::HourPriceProgram},
    {MenuCommand::BudgetProgram, ToolbarButton::BudgetProgram},
    {MenuCommand::Manual, ToolbarButton::Manual},
}};

// The button a menu item presses; none for an item with a command of its own.
constexpr std::optional<ToolbarButton> pressedButton(MenuCommand command) {
    for (const auto& [item, button] : kMenuPresses) {
        if (item == command) {
            return button;
        }
    }
    return std::nullopt;
}

} // namespace vesk
