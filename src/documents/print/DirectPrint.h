#pragma once

#include "PrintDevices.h"
#include "documents/DocumentContext.h"
#include "engine/CalcState.h"

// The direct print of button 18 "Ispis izračuna, direktni" (menu "&Ispis").
namespace vesk {

// Prints the calculation on display on the program's printer after the printer dialog; with
// no chosen amount it shows " Ne može" instead. True when the document went to the printer;
// a printer that fails says so in a box.
bool printCalculation(DocumentContext& context, PrintDevices& devices, const CalcState& state);

} // namespace vesk
