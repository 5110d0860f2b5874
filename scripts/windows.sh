#!/usr/bin/env bash
# Vesk for 64-bit Windows, cross-built on Debian 12 and tested under Wine: installs what it needs
# (as root, or through sudo), builds Qt and the libraries from Debian's source packages into a
# cache outside the tree (a second run only builds Vesk), builds Vesk into build-windows/, runs
# its tests under wine64, and leaves dist/windows/Vesk-<version>-setup.exe and -portable.zip.
# VESK_JOBS sets the build jobs (default: every processor); extra arguments go to the cmake of
# the Vesk build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" "$root/scripts/windows/packages.txt"
"$root/scripts/windows/source-list.sh"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vesk-windows.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
source "$root/scripts/windows/cache.sh"
source "$root/scripts/windows/parts.sh"

part sqlite3 sqlite3
sqlite3=$part_prefix
part qtbase qt6-base "$sqlite3"
qtbase=$part_prefix
part qtcharts qt6-charts "$qtbase"
qtcharts=$part_prefix
part qttranslations qt6-translations
qttranslations=$part_prefix
part qtkeychain qtkeychain "$qtbase"
qtkeychain=$part_prefix
part curl curl
curl=$part_prefix
part chmlib chmlib
chmlib=$part_prefix
part googletest googletest
googletest=$part_prefix
part zlib zlib
zlib=$part_prefix
part libjpeg libjpeg-turbo
libjpeg=$part_prefix
part qpdf qpdf "$zlib" "$libjpeg"
qpdf=$part_prefix

source "$root/scripts/windows/vesk.sh"
source "$root/scripts/windows/bundle.sh"
"$root/scripts/windows/wine-tests.sh" "$dist/Vesk-$version-setup.exe" "$build/host-tools/src/cli/vesk-calc" \
  "$build/src/gui/vesk.ico"
if [ "$suite_status" -ne 0 ]; then
  echo "windows: the suite under Wine failed (see above); the installer passed its tests" >&2
  exit "$suite_status"
fi
