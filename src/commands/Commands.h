#pragma once

#include "CommandsEnvironment.h"
#include "documents/DocumentState.h"
#include "model/MenuCommand.h"
#include "model/ToolbarButton.h"
#include "session/CalcSession.h"
#include "session/RenderOnReturn.h"

#include <QString>
#include <QStringView>
#include <optional>

// The commands of the toolbar, its menu twins and the price, rate and norm-hour labels, on
// the session's calculation: variants, clearing, norm-hour adjustments, deviations, prices,
// tax, currency, the auxiliary programs, the help files, the window's width and exit. Every
// entry point leaves the session's window model up to date. A refusal shows one positioned
// box and changes nothing.
namespace vesk {

class Commands {
public:
    Commands(CalcSession& session, CommandsEnvironment environment);
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    CalcSession& session() { return m_session; }

    // The Click of a toolbar button; the window's cmd(index), 0..25, by its index (any other
    // index does nothing). The button counts as pressed while its command runs.
    void runToolbarCommand(ToolbarButton button);
    void runToolbarCommand(int index);

    // A menu item: those that press a toolbar button, the price, tax, currency and working
    // currency items, the window picture's "Po&hrana" and "&Izlaz". False for an item whose
    // command is no command of this layer.
    bool runMenuCommand(MenuCommand command);
    // "Obračun u &eurima" checked or cleared: stored, and in force from the next service.
    void setWorkingCurrency(Currency currency);

    // Label clicks.
    void clickTotalNs() { runToolbarCommand(ToolbarButton::TotalNs); } // lblSumaNs
    void clickHourPrice() { setOneOffHourPrice(); }                    // lblcNs
    void clickExchangeRate() { chooseCurrency(); }                     // lblKurs
    void clickPhaseNs(int phase) { enterPhaseNs(phase); }              // lblNs(phase)

    // Norm-hour adjustments.
    void generalDecrease(); // button 8
    void generalIncrease(); // button 9
    void roundPhaseNs();    // button 10
    void enterTotalNs();    // button 12
    void enterPhaseNs(int index);

    // Deviations: button 7 opens the help file at the service's topic beside the dialog;
    // runDeviations is the dialog alone, with the chosen variant redone after it.
    void openDeviations();
    void runDeviations();

    // Price, tax and currency.
    void setStandardHourPrice();                                     // mnuONs
    void setVatRate();                                               // mnuOStopa
    void setOneOffHourPrice();                                       // mnuOC1, lblcNs
    void convertToEuro() { m_session.conversion().convertToEuro(); } // button 2
    void convertToKuna() { m_session.conversion().convertToKuna(); } // button 1
    void chooseCurrency(); // mnuOtecaj, lblKurs; button 3 hides picNdzr first

    // The report written last and the open offer, for the whole run.
    const DocumentState& documents() const { return m_documents; }
    // The calculation the PDFs carry from now on (the saved calculation's file is made after
    // the commands).
    void setCalculationSource(const CalculationSource* source) { m_env.calculation = source; }

private:
    void dispatch(ToolbarButton button);
    void chooseVariantCommand(ToolbarButton button);
    void startAuxiliaryProgram(ToolbarButton button, const QString& prefix);
    void enlargeWindow();
    void openProgramHelp(const QString& relativePath);
    void snapshot(bool store);
    void runDocumentCommand(ToolbarButton button);

    void generalChange(bool increase);

    void setStandardEuroHourPrice();

    QString suppliedFile(const QString& relativePath) const;

    CalcSession& m_session;
    CommandsEnvironment m_env;
    DocumentState m_documents;
    bool m_snapshotStoreRequested = false; // menu "Po&hrana" of "&Slika okna"
};

} // namespace vesk
