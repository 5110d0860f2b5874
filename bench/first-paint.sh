#!/usr/bin/env bash
# The start of the program's window to its first paint against an empty QMainWindow with a
# menu bar, both timed as whole processes (pairs run in turn; the ratio is taken pair by pair,
# bench/pair.sh). Under Xvfb when it is installed (the X11 platform), else offscreen.
#   bench/first-paint.sh [runs]      (default 30)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
runs=${1:-30}
probes=$build/tests/gui/window
for probe in vesk-first-paint-probe vesk-empty-window-probe; do
  [ -x "$probes/$probe" ] || cmake --build "$build" --target "$probe"
done
source "$root/scripts/first-start-session.sh"
start_display
source "$root/bench/pair.sh"
echo "A the window's first paint, B an empty QMainWindow with a menu bar"
run_pair "$runs" 3 "$probes/vesk-first-paint-probe" --vs "$probes/vesk-empty-window-probe"
