#pragma once

#include "CommandFixture.h"
#include "PrintFakes.h"
#include "documents/print/PrintDevices.h"

// A document command test with the printer, the file dialogs and the window capture faked.
namespace vesk::testing_support {

class PrintTest : public CommandTest {
protected:
    RecordingSink m_sink;
    ScriptedPrinter m_printer;
    ScriptedDialogs m_dialogs;
    FakeCapture m_capture;
    PrintDevices m_devices{m_printer, m_sink, m_dialogs, m_capture};
};

} // namespace vesk::testing_support
