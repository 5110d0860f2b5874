#pragma once

#include "engine/Message.h"

// The boxes of choosing a service and of the input box.
namespace vesk {

// " Promjena valute": whether to go on in kuna after a conversion; "Da" is button 0. The
// caller places it (window left + left of lblLogo, window top + toolbar height).
Message continueInKunaMessage();

// " Ne može": a category or scale clicked before a value was typed; placed beside the
// input box, and the focus goes back into it.
Message noValueMessage(bool unitBased);

} // namespace vesk
