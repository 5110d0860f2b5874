/*
 * Passes the window's print commands on to the free functions of the same names, with the stored
 * context, calculation and devices.
 */
#include "DocumentPrinter.h"

#include "DirectPrint.h"
#include "StoredFilePrint.h"
#include "WindowSnapshot.h"

#include <utility>

namespace vesk {

// The calculation is kept by reference, so each command prints its values as they are at that
// moment.
DocumentPrinter::DocumentPrinter(DocumentContext context, const CalcState& state,
                                 PrintDevices devices)
    : m_context(std::move(context))
    , m_state(state)
    , m_devices(devices) {}

void DocumentPrinter::printCalculation() {
    // Without the qualifier the name would find this member, which takes no arguments.
    vesk::printCalculation(m_context, m_devices, m_state);
}

void DocumentPrinter::takeWindowSnapshot(bool store) {
    vesk::takeWindowSnapshot(m_context, m_devices, m_state, store);
}

void DocumentPrinter::printStoredFile() {
    vesk::printStoredFile(m_context, m_devices);
}

void DocumentPrinter::viewStoredFile() {
    vesk::viewStoredFile(m_context, m_devices);
}

} // namespace vesk
