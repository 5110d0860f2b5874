#!/usr/bin/env bash
# The start of the program's window to its first paint against an empty QMainWindow with a
# menu bar, both timed as whole processes by farm-bench (pairs run in turn; the ratio is taken
# pair by pair). Under Xvfb when it is installed (the X11 platform), else offscreen.
#   bench/first-paint.sh [runs]      (default 30)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
runs=${1:-30}
probes=$build/tests/gui/window
for probe in vesk-first-paint-probe vesk-empty-window-probe; do
  [ -x "$probes/$probe" ] || cmake --build "$build" --target "$probe"
done
scratch=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/config" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export XDG_CONFIG_HOME=$scratch/config VESK_HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
if command -v Xvfb >/dev/null; then
  display=:$((RANDOM % 400 + 100))
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  server=$!
  sleep 0.5
  export DISPLAY=$display QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi
farm-bench -n "$runs" --warmup 3 --vs "$probes/vesk-empty-window-probe" -- \
  "$probes/vesk-first-paint-probe"
