#pragma once

// vesk-calc's exit statuses.
namespace vesk::cli::exit_status {

inline constexpr int kPriced = 0;
inline constexpr int kUsageError = 1;    // a wrong option or value, or input that cannot be read
inline constexpr int kRefused = 2;       // the calculation, or a batch row, was refused
inline constexpr int kOutputFailed = 3;  // standard output could not be written
inline constexpr int kResultsDiffer = 4; // "open": the file prices differently now

} // namespace vesk::cli::exit_status
