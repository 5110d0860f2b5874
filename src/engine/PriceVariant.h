#pragma once

namespace vesk {

// The variant of the price the user chose in the price strip.
enum class PriceVariant { None, Lowest, Middle, Highest };

} // namespace vesk
