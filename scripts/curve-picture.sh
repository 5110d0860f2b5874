#!/usr/bin/env bash
# Prices a building design (1.500.000 kn, category II, the middle amount), opens "Krivulja
# norma sati" offscreen and writes the chart: docs/curves.png, or the file named. Settings and
# program folder are temporary, so the picture shows a first start.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
picture=$(realpath -m "${1:-$root/docs/curves.png}")
tool=$build/tests/gui/chart/vesk-curve-picture
if [ ! -x "$tool" ]; then
  "$root/scripts/build.sh"
fi
source "$root/scripts/first-start-session.sh"
mkdir -p "$(dirname "$picture")"
QT_QPA_PLATFORM=offscreen "$tool" "$picture"
echo "$picture"
