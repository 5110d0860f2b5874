#include "ShortestDecimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace vesk::cli {

namespace {

// Every whole number below 2^53 is a double of its own: its digits are the shortest.
constexpr double kExactWholeNumbers = 9007199254740992.0;

char* copy(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// A finite value other than zero.
char* writeFinite(char* out, double value) {
    if (std::abs(value) < kExactWholeNumbers && value == std::trunc(value)) {
        return std::to_chars(out, out + kShortestDecimalRoom, static_cast<std::int64_t>(value)).ptr;
    }
    // The shortest digits in scientific form: "-d.ddde+XX". Fixed notation from to_chars would
    // write every digit of a large number exactly; these digits are padded with zeros instead.
    std::array<char, 32> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    std::string_view scientific(text.data(), static_cast<std::size_t>(written.ptr - text.data()));
    if (scientific.front() == '-') {
        *out++ = '-';
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
    std::array<char, 20> digitsText{};
    std::size_t count = 0;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') {
            digitsText[count++] = c;
        }
    }
    const std::string_view digits(digitsText.data(), count);
    const auto n = static_cast<int>(count);
    if (exponent >= n - 1) {
        out = copy(out, digits);
        return std::fill_n(out, exponent - (n - 1), '0');
    }
    if (exponent >= 0) {
        out = copy(out, digits.substr(0, static_cast<std::size_t>(exponent) + 1));
        *out++ = '.';
        return copy(out, digits.substr(static_cast<std::size_t>(exponent) + 1));
    }
    out = copy(out, "0.");
    out = std::fill_n(out, -exponent - 1, '0');
    return copy(out, digits);
}

} // namespace

char* writeShortestDecimal(char* out, double value) {
    if (value == 0.0) {
        return copy(out, "0");
    }
    if (std::isnan(value)) {
        return copy(out, "nan");
    }
    if (std::isinf(value)) {
        return copy(out, value < 0.0 ? "-inf" : "inf");
    }
    return writeFinite(out, value);
}

} // namespace vesk::cli
