#pragma once

#include "FileDialogs.h"
#include "PrintSink.h"
#include "PrinterChooser.h"
#include "WindowCapture.h"

// The outside world of the print and snapshot commands, beside the document context.
namespace vesk {

struct PrintDevices {
    PrinterChooser& printer;
    PrintSink& sink;
    FileDialogs& dialogs;
    WindowCapture& capture;
};

} // namespace vesk
