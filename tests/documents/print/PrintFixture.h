#pragma once

#include "CommandFixture.h"
#include "PrintFakes.h"
#include "documents/print/PrintDevices.h"

// A document command test with the printer, the file dialogs and the window capture faked.
namespace vesk::testing_support {

class PrintTest : public CommandTest {
protected:
    RecordingSink sink;
    ScriptedPrinter printer;
    ScriptedDialogs dialogs;
    FakeCapture capture;
    PrintDevices devices{printer, sink, dialogs, capture};
};

} // namespace vesk::testing_support
