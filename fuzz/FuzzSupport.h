#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: a property check that stops the run like a crash does, and
// the text a user could hand the program, built from the fuzzer's bytes.
namespace vesk::fuzz {

[[noreturn]] inline void propertyFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
    std::abort();
}

// A string with any UTF-16 content, lone surrogates included, when the first byte is odd;
// otherwise the bytes read as UTF-8, as a pasted or stored text arrives.
inline QString fuzzText(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return {};
    }
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    const auto restSize = static_cast<qsizetype>(size - 1);
    if (data[0] % 2 == 1) {
        QString text(restSize / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const auto low = static_cast<unsigned char>(rest[2 * i]);
            const auto high = static_cast<unsigned char>(rest[2 * i + 1]);
            text[i] = QChar(static_cast<char16_t>(low | (high << 8)));
        }
        return text;
    }
    return QString::fromUtf8(rest, restSize);
}

inline QByteArrayView fuzzBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

} // namespace vesk::fuzz

#define VESK_FUZZ_CHECK(condition)                                                                 \
    ((condition) ? void() : ::vesk::fuzz::propertyFailed(#condition, __FILE__, __LINE__))
