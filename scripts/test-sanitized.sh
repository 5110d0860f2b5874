#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (or $VESK_ASAN_BUILD_DIR); any error, leak or undefined behaviour fails it.
# Extra arguments go to cmake. The benchmarks are not built here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_ASAN_BUILD_DIR:-$root/build-asan}

# Also in force while building: test discovery runs the test programs.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt
# Unoptimised: it builds in a third of the time of -O2 with the sanitizers, and hides nothing.
VESK_BUILD_DIR=$build "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Debug -DVESK_SANITIZE=ON "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
