#pragma once

#include "OfficeDetails.h"

// The office's details in the per-user settings of "Vesk", section "Ured".
namespace vesk {

OfficeDetails readOfficeDetails();

// False when the settings could not be written; the stored details then stay as they were.
bool writeOfficeDetails(const OfficeDetails& office);

} // namespace vesk
