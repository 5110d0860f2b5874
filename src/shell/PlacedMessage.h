#pragma once

#include "engine/Message.h"

// A box with the point where its top left corner goes, in twips from the screen's
// top left corner; (0, 0) leaves the box where the system puts it.
namespace vesk {

struct PlacedMessage {
    Message message;
    int boxX = 0;
    int boxY = 0;

    bool operator==(const PlacedMessage&) const = default;
};

// The main window's outer rectangle, in twips.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

} // namespace vesk
