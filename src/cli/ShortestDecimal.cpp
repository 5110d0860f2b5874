#include "ShortestDecimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vesk::cli {

namespace {

// The text of a finite value other than zero into `out`; its length.
std::size_t writeFinite(char* out, double value) {
    // The shortest digits in scientific form: "-d.ddde+XX". Fixed notation from to_chars would
    // write every digit of a large number exactly; these digits are padded with zeros instead.
    std::array<char, 32> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    std::string_view scientific(text.data(), static_cast<std::size_t>(written.ptr - text.data()));
    char* end = out;
    if (scientific.front() == '-') {
        *end++ = '-';
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
    std::array<char, 20> digits{};
    int count = 0;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') {
            digits[static_cast<std::size_t>(count++)] = c;
        }
    }
    const auto copy = [&end](const char* from, int n) { end = std::copy_n(from, n, end); };
    const auto zeros = [&end](int n) { end = std::fill_n(end, n, '0'); };
    if (exponent >= count - 1) {
        copy(digits.data(), count);
        zeros(exponent - (count - 1));
    } else if (exponent >= 0) {
        copy(digits.data(), exponent + 1);
        *end++ = '.';
        copy(digits.data() + exponent + 1, count - exponent - 1);
    } else {
        copy("0.", 2);
        zeros(-exponent - 1);
        copy(digits.data(), count);
    }
    return static_cast<std::size_t>(end - out);
}

} // namespace

void appendShortestDecimal(QByteArray& out, double value) {
    if (value == 0.0) {
        out.append('0');
    } else if (std::isnan(value)) {
        out.append("nan");
    } else if (std::isinf(value)) {
        out.append(value < 0.0 ? "-inf" : "inf");
    } else {
        // A sign, 17 digits, a point and the zeros of the largest or smallest exponent.
        std::array<char, 1 + 17 + 1 + 330> text{};
        out.append(text.data(), static_cast<qsizetype>(writeFinite(text.data(), value)));
    }
}

} // namespace vesk::cli
