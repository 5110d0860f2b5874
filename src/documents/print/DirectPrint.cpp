#include "DirectPrint.h"

#include "CalculationPrint.h"
#include "PrintBoxes.h"
#include "documents/CalculationBody.h"
#include "documents/CalculationReport.h"

namespace vesk {

bool printCalculation(DocumentContext& context, PrintDevices& devices, CalcState& state,
                      const WindowModel& window) {
    if (chosenAmountShown(window) == 0.0) {
        showNothingToPrint(context.boxes);
        return false;
    }
    if (devices.printer.choosePrinter() == PrinterChoice::Cancelled) {
        return false;
    }
    updateCategoryLabel(state, window);
    const auto failure =
        printLines(devices.sink, QString(), calculationPrint(state, window, context.clock.today()));
    if (failure) {
        showDeviceFailure(context.boxes, *failure);
        return false;
    }
    return true;
}

} // namespace vesk
