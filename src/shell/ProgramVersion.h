#pragma once

#include <QString>
#include <compare>

// A program version as major.minor.revision; versions order by major, then minor,
// then revision.
namespace vesk {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;

    // "1.2.0": each part in plain decimal digits.
    QString text() const;

    // clang-tidy 14 takes the 0 that a defaulted <=> compares against for a null pointer.
    auto operator<=>(const ProgramVersion&) const = default; // NOLINT(modernize-use-nullptr)
};

// The version this build was made as.
ProgramVersion runningVersion();

} // namespace vesk
