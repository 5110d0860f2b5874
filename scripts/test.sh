#!/usr/bin/env bash
# Fresh-machine test run: installs what is missing, builds with warnings as errors, runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DVESK_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${VESK_BUILD_DIR:-$root/build}" --output-on-failure --parallel "$(nproc)"
"$root/scripts/tidy.sh" src # src only: ~9 min on 2 cores; the whole tree, tidy.sh alone, ~20
# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target briefly.
"$root/scripts/test-sanitized.sh"
"$root/scripts/fuzz.sh"
