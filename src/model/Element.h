#pragma once

#include "engine/CalcState.h"

#include <QString>

// One element of the main window as the core leaves it; the window draws it as it is.
namespace vesk {

struct Element {
    QString text;
    bool shown = true;
    bool enabled = true;
    bool checked = false; // option buttons and check boxes
    TextColour colour = TextColour::Default;
    QString toolTip;
    // Text boxes: the selection (the caret when selectionLength is 0), which the window
    // applies whenever selectionRequests grows.
    int selectionStart = 0;
    int selectionLength = 0;
    int selectionRequests = 0;

    bool operator==(const Element&) const = default;
};

} // namespace vesk
