#include "ShortestDecimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vesk::cli {

void appendShortestDecimal(QByteArray& out, double value) {
    if (value == 0.0) {
        out.append('0');
        return;
    }
    if (std::isnan(value)) {
        out.append("nan");
        return;
    }
    if (std::isinf(value)) {
        out.append(value < 0.0 ? "-inf" : "inf");
        return;
    }
    // The shortest digits in scientific form: "-d.ddde+XX". Fixed notation from to_chars would
    // write every digit of a large number exactly; these digits are padded with zeros instead.
    std::array<char, 32> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    std::string_view scientific(text.data(), static_cast<std::size_t>(written.ptr - text.data()));
    if (scientific.front() == '-') {
        out.append('-');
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
    if (exponent >= count - 1) {
        out.append(digits.data(), count);
        out.append(exponent - (count - 1), '0');
    } else if (exponent >= 0) {
        out.append(digits.data(), exponent + 1);
        out.append('.');
        out.append(digits.data() + exponent + 1, count - exponent - 1);
    } else {
        out.append("0.");
        out.append(-exponent - 1, '0');
        out.append(digits.data(), count);
    }
}

} // namespace vesk::cli
