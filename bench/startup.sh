#!/usr/bin/env bash
# Start-up of the main window to its first paint, and the resident memory of the process
# after pricing a building design, over several whole runs of the program's start.
# Under Xvfb when it is installed (the X11 platform), else offscreen.
#   bench/startup.sh [runs]      (default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
runs=${1:-10}
probe=$build/tests/gui/window/vesk-startup-probe
if [ ! -x "$probe" ]; then
  "$root/scripts/build.sh"
fi
source "$root/scripts/first-start-session.sh"
start_display

"$probe" >/dev/null 2>&1 # warm the file cache; the runs below are what a second start costs
times=()
peak=0
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  output=$("$probe" 2>/dev/null)
  painted=$(awk '/^painted-at/ {print $2}' <<<"$output")
  rss=$(awk '/^peak-rss-kb/ {print $2}' <<<"$output")
  times+=($(((painted - start) / 1000000)))
  [ "$rss" -gt "$peak" ] && peak=$rss
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((runs / 2))]}
worst=${sorted[$((runs - 1))]}
echo "platform: $platform, $runs runs"
echo "start-up to first paint: median ${median} ms, slowest ${worst} ms (limit 500 ms)"
echo "peak resident memory: $((peak / 1024)) MB (limit 100 MB)"
[ "$worst" -lt 500 ] && [ "$peak" -lt $((100 * 1024)) ]
