#!/usr/bin/env bash
# The Windows installer tested under Wine, in a Wine prefix of its own:
#   wine-tests.sh SETUP.EXE LINUX_VESK_CALC VESK.ICO
# installs silently (/S); the installed vesk.exe and vesk-help.exe are windowed programs and
# vesk.exe carries the program's icon; the installed vesk-calc.exe gives the same JSON and the
# same report bytes as the Linux build for a table of flows over every family, in kuna and in
# euro, with Croatian letters in every path; the installed vesk.exe brings up its first-start question
# under Xvfb; the silent uninstaller removes the programs and keeps Documents\Vesk.
set -euo pipefail
setup=$(realpath "$1")
linux_calc=$(realpath "$2")
icon=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/vesk-wine-tests.XXXXXX")
# Wine links the prefix's Documents to $HOME: a home of its own keeps the user's out of it.
export HOME=$work/home
mkdir -p "$HOME"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAILED: $*" >&2; }
check() { # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then pass; else fail "$what"; fi
}
windows_path() { echo "Z:${1//\//\\}"; }

"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
user_home=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
installed=$user_home/AppData/Local/Programs/Vesk
documents=$user_home/Documents/Vesk

# The silent installation.
"$wine" "$setup" /S
"$wineserver" -w
for file in vesk.exe vesk-calc.exe vesk-help.exe Vesk.chm Vesk-uninstall.exe platforms/qwindows.dll \
  fonts/DejaVuSans.ttf translations/qtbase_hr.qm; do
  check "installed $file" test -f "$installed/$file"
done
check "the .vesk association" bash -c \
  "'$wine' reg query 'HKCU\\Software\\Classes\\.vesk' 2>/dev/null | grep -q Vesk.Izracun"
subsystem_is() { # subsystem_is "Windows GUI" PROGRAM.EXE
  local header
  header=$(x86_64-w64-mingw32-objdump -p "$2")
  [[ "$header" == *"($1)"* ]]
}
check "vesk.exe starts without a console" subsystem_is "Windows GUI" "$installed/vesk.exe"
check "vesk-help.exe starts without a console" subsystem_is "Windows GUI" "$installed/vesk-help.exe"
check "vesk-calc.exe is a console program" subsystem_is "Windows CUI" "$installed/vesk-calc.exe"
# Every picture of the icon file drawn at build time is among vesk.exe's resources.
check "vesk.exe carries the program's icon" python3 - "$icon" "$installed/vesk.exe" <<'PY'
import struct, sys
icon, program = (open(path, "rb").read() for path in sys.argv[1:3])
count = struct.unpack_from("<3H", icon)[2]
pictures = [struct.unpack_from("<II", icon, 6 + 16 * i + 8) for i in range(count)]
sys.exit(0 if count >= 7 and all(icon[at:at + size] in program for size, at in pictures) else 1)
PY

# The window, started first in the new prefix: the first start asks for the currency; Enter
# takes the default answer, the main window comes up and the documents' folder is made.
if command -v xvfb-run >/dev/null; then
  cat >"$work/window-check.sh" <<'SH'
wine=$1 program=$2 out=$3
"$wine" "$program" &
shown() { xwininfo -root -tree 2>/dev/null | grep -q -e "\"$1"; }
for _ in $(seq 60); do
  sleep 1
  shown ' Valuta obračuna' && { echo question >"$out/first"; break; }
  shown ' Vesk - program' && { echo main >"$out/first"; break; }
done
if [ "$(cat "$out/first" 2>/dev/null)" = question ]; then
  xdotool key Return
  for _ in $(seq 60); do
    sleep 1
    shown ' Vesk - program' && { touch "$out/main"; break; }
  done
fi
xwininfo -root -tree >"$out/windows.txt" 2>&1
SH
  # A Wine server (and its desktop) started without the display would keep the window off it.
  "$wineserver" -w
  xvfb-run -a bash -c "bash '$work/window-check.sh' '$wine' '$installed/vesk.exe' '$work'; '$wineserver' -k" \
    >"$work/xvfb.log" 2>&1 || true
  check "vesk.exe asks the first start's currency question" grep -qx question "$work/first"
  check "the answer brings up the main window" test -f "$work/main"
  [ -f "$work/main" ] || grep -v 'has no name' "$work/windows.txt" "$work/xvfb.log" >&2 || true
else
  fail "xvfb-run is missing: the window is not tested"
fi
check "Documents\\Vesk made by the installed program" test -d "$documents"

# The same figures and bytes as the Linux build, over every family, in kuna and in euro. The
# report's date is the one of SOURCE_DATE_EPOCH on both.
export SOURCE_DATE_EPOCH=1767225600
linux_settings=$work/linux-settings
mkdir -p "$linux_settings"
outputs="$work/Izračuni čćđšž"
mkdir -p "$outputs"
while IFS= read -r flow; do
  [[ -z "$flow" || "$flow" == \#* ]] && continue
  for currency in kn EUR; do
    eval "arguments=($flow)" # our own table: its quotes group a name with spaces
    arguments+=(--currency "$currency")
    name=$(echo "${arguments[*]}" | tr -c 'A-Za-z0-9' '_')
    linux_report="$outputs/linux $name Đurđevac.txt"
    windows_report="$outputs/windows $name Đurđevac.txt"
    XDG_CONFIG_HOME=$linux_settings "$linux_calc" price "${arguments[@]}" --json \
      --report "$linux_report" >"$work/linux.json" || true
    "$wine" "$installed/vesk-calc.exe" price "${arguments[@]}" --json \
      --report "$(windows_path "$windows_report")" >"$work/windows.json" || true
    check "JSON of ${arguments[*]}" cmp -s "$work/linux.json" "$work/windows.json"
    if [ -e "$linux_report" ]; then
      check "report of ${arguments[*]}" cmp -s "$linux_report" "$windows_report"
    else
      check "no report where Linux refused: ${arguments[*]}" test ! -e "$windows_report"
    fi
  done
done <"$here/flows.txt"
linux_written=$(find "$outputs" -name 'linux *' -size +0 | wc -l)
written=$(find "$outputs" -name 'windows *' -size +0 | wc -l)
check "the reports written ($written, as on Linux)" test "$written" -eq "$linux_written" -a "$written" -gt 20

# The silent uninstallation keeps the user's documents.
mkdir -p "$documents/Ispisi"
echo kept >"$documents/Ispisi/izračun.txt"
"$wine" "$installed/Vesk-uninstall.exe" /S
"$wineserver" -w
sleep 1
"$wineserver" -w
check "the programs removed" test ! -e "$installed/vesk.exe"
check "the uninstaller removed" test ! -e "$installed/Vesk-uninstall.exe"
check "Documents\\Vesk kept" test -f "$documents/Ispisi/izračun.txt"

echo "wine tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
