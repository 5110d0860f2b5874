#pragma once

#include "WindowModel.h"
#include "engine/CalcState.h"

// Puts what the calculation holds into the elements that show it, with the patterns and
// colours the engine gave: title, prompt, range, input, options, phase grid, price strip.
// The regions' visibility, the price box and the notes' texts belong to the operations
// that change them and are left alone.
namespace vesk {

void showResults(const CalcState& state, WindowModel& window);

// The budget value as the input box shows it ("#,#"; 0 and nothing give an empty box).
QString inputText(const CalcState& state);

} // namespace vesk
