#pragma once

#include "PrintDevices.h"
#include "documents/DocumentContext.h"
#include "engine/CalcState.h"
#include "model/PrintCommands.h"

// The print commands of the window on its one calculation: buttons 18 and 19 for the
// toolbar dispatcher, and the menu items that pick a stored file. The context's references,
// the calculation and the devices must outlive it.
namespace vesk {

class DocumentPrinter final : public PrintCommands {
public:
    DocumentPrinter(DocumentContext context, const CalcState& state, PrintDevices devices);

    void printCalculation() override;
    void takeWindowSnapshot(bool store) override;

    // mnuDIPI "Ispis - &odabir".
    void printStoredFile();
    // mnuDIPP "Pregled - oda&bir".
    void viewStoredFile();

private:
    DocumentContext m_context;
    const CalcState& m_state;
    PrintDevices m_devices;
};

} // namespace vesk
