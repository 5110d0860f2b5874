#!/usr/bin/env bash
# Starts the window under Xvfb, prices the largest engineering works (370.000.000 kn, category
# V, the highest amounts) and writes a picture of the window: docs/main-window.png, or the file
# named. A second argument --euro prices a building design of 200.000 € in category II instead.
# Settings and program folder are temporary, so the picture shows a first start.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
picture=$(realpath -m "${1:-$root/docs/main-window.png}")
tool=$build/tests/gui/window/vesk-window-picture
if [ ! -x "$tool" ]; then
  "$root/scripts/build.sh"
fi
source "$root/scripts/first-start-session.sh"
mkdir -p "$(dirname "$picture")"
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
  "$tool" "$picture" "${@:2}"
echo "$picture"
