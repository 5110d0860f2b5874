#pragma once

#include "SettingsStore.h"
#include "model/Boxes.h"

// The currency of the calculations on the very first start: with no settings file yet the
// user is asked once (Euro the default button), and the answer is stored as "Valuta".
namespace vesk {

BoxRequest firstStartCurrencyQuestion();

// Asks only when there is no settings file; returns the currency now in force.
Currency chooseCurrencyOnFirstStart(SettingsStore& settings, Boxes& boxes);

} // namespace vesk
