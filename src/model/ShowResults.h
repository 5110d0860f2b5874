#pragma once

#include "WindowModel.h"
#include "engine/CalcState.h"

// The window model as the calculation state shows it, every element of it: the price box,
// title, prompt, range, input, options, notes, regions, phase grid, price strip and the
// supervision panel. Nothing else writes the window model, so what the window shows is
// always the state's, whatever the model held before.
namespace vesk {

void showResults(const CalcState& state, WindowModel& window);
WindowModel windowOf(const CalcState& state);

// The budget value as the input box shows it ("#,#"; 0 and nothing give an empty box).
QString inputText(const CalcState& state);

} // namespace vesk
