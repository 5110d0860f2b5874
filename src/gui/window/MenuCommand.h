#pragma once

// The menu items whose commands live outside the main window and are connected to it
// (documents, prices, help, update check, about box). An item stays disabled until its
// command is connected.
namespace vesk {

enum class MenuCommand {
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

} // namespace vesk
