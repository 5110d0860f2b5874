#!/usr/bin/env bash
# Configures and builds into build/ (or $VESK_BUILD_DIR) with $VESK_JOBS jobs (default: every
# processor); extra arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" --parallel "${VESK_JOBS:-$(nproc)}"
