#pragma once

namespace vesk {

class SettingsStore;

// The first start's currency question, asked before the program's window exists. Its box is
// then the only window: its closing, however soon a key answers it, never ends the program.
void askCurrencyOnFirstStart(SettingsStore& settings);

} // namespace vesk
