/*
 * Prints the calculation on display, settling a zero amount and a cancelled printer dialog before
 * anything reaches the sink.
 */
#include "DirectPrint.h"

#include "CalculationPrint.h"
#include "PrintBoxes.h"
#include "documents/CalculationBody.h"
#include "documents/CalculationReport.h"

namespace vesk {

bool printCalculation(DocumentContext& context, PrintDevices& devices, const CalcState& state) {
    if (chosenAmountShown(state) == 0.0) {
        showNothingToPrint(context.boxes);
        return false;
    }
    if (devices.printer.choosePrinter() == PrinterChoice::Cancelled) {
        return false;
    }
    // The empty face keeps the printer's own font; the runs carry their columns, so the layout
    // does not need a fixed-pitch one.
    const auto failure =
        printLines(devices.sink, QString(), calculationPrint(state, context.clock.today()));
    if (failure) {
        showDeviceFailure(context.boxes, *failure);
        return false;
    }
    return true;
}

} // namespace vesk
