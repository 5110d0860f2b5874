#!/usr/bin/env bash
# Fresh-machine start: installs what is missing, builds, starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${VESK_BUILD_DIR:-$root/build}
if [ -x "$build/src/gui/vesk" ]; then
  exec "$build/src/gui/vesk" "$@"
fi
echo "The window is not built yet; starting the command-line calculator instead."
exec "$build/src/cli/vesk-calc" "${@:-services}"
