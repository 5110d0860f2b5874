#pragma once

#include <array>
#include <optional>

// A spatial plan's map scale, by its denominator: 1:1000, 1:2000 or 1:5000, the options
// optM(0..2) in this order; 0 stands for none chosen.
namespace vesk {

inline constexpr int kScaleCount = 3;
inline constexpr std::array<int, kScaleCount> kMapScales{1000, 2000, 5000};

// The option of a scale (0..2), or none for another number.
constexpr std::optional<int> mapScaleIndex(int denominator) {
    for (int i = 0; i < kScaleCount; ++i) {
        if (kMapScales.at(static_cast<std::size_t>(i)) == denominator) {
            return i;
        }
    }
    return std::nullopt;
}

// The scale of option optM(index), 0..2.
constexpr int mapScaleAt(int index) {
    return kMapScales.at(static_cast<std::size_t>(index));
}

} // namespace vesk
