#pragma once

#include "engine/DriverMessages.h"
#include "engine/Message.h"

// The standard messages that many commands share, each with the single button "&U &redu".
// They carry no place: the caller sets the box position before it shows one. The range
// and category refusals are the compute driver's own (engine/DriverMessages.h).
namespace vesk {

// " Datoteka nije za uvid" while the view button 14 or 16 is pressed, else " Datoteke nema".
Message fileMissingMessage(bool viewButtonPressed);
Message noServiceChosenMessage();
Message noNormHoursMessage();
Message noInputMessage(bool unitBased);
Message nothingToConvertMessage();
Message getRegulationMessage();
Message badEntryMessage();
// A norm-hour price above kHighestHourPrice (the standard price's 16 bits), in kuna or euro.
QString hourPriceLimitText();
Message hourPriceLimitMessage();

} // namespace vesk
