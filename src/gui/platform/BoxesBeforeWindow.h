#pragma once

#include <functional>

namespace vesk {

class Boxes;

// The questions and notes of a start, shown before the program's window exists (the first
// start's currency, where the documents stay). A box is then the only window: its closing,
// however soon a key answers it, never ends the program.
void showBoxesBeforeWindow(const std::function<void(Boxes&)>& show);

} // namespace vesk
