#!/usr/bin/env bash
# deb-test.sh BUILD_DIR LOOKUP_PROBE: makes the Debian package of BUILD_DIR with cpack,
# unpacks it into a temporary root, checks its fields, files and metadata, and runs
# vesk-calc, vesk-help and the window from that root with temporary settings and documents.
set -euo pipefail
build=$(realpath "$1")
probe=$(realpath "$2")
source_root=$(cd "$(dirname "$0")/../.." && pwd)
app=hr.vesk.Vesk

scratch=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# --- the package --------------------------------------------------------------------------
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" \
  >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
debs=("$scratch"/package/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: cpack made ${#debs[@]} packages: ${debs[*]}" >&2
  exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vesk ] || fail "Package is '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
echo "Depends: $depends"
# One package name a line, versions and alternatives dropped.
depended=$(sed 's/ ([^)]*)//g; s/ *[,|] */\n/g' <<<"$depends")
# What the executables link, and the SVG icon engine the toolbar loads as a plugin.
for pkg in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  libqt6svg6 libchm1 fonts-dejavu-core; do
  grep -qxF "$pkg" <<<"$depended" || fail "Depends lacks $pkg"
done
if grep -E '^(libgtest|libgmock|libbenchmark|qt6-base-dev)' <<<"$depended"; then
  fail "Depends names packages only the build needs"
fi
recommends=$(field Recommends)
for pkg in xdg-utils qt6-translations-l10n; do
  grep -q "$pkg" <<<"$recommends" || fail "Recommends lacks $pkg"
done

# --- its files ----------------------------------------------------------------------------
root=$scratch/root
dpkg-deb -x "$deb" "$root"
expected=(
  usr/bin/vesk
  usr/bin/vesk-calc
  usr/bin/vesk-help
  usr/lib/vesk/libvesk-chart.so
  usr/lib/vesk/libvesk-ftp.so
  usr/lib/vesk/libvesk-keychain.so
  usr/lib/vesk/libvesk-qpdf.so
  usr/share/vesk/Vesk.chm
  usr/share/vesk/fonts/DejaVuSans.ttf
  usr/share/vesk/fonts/DejaVuSans-Bold.ttf
  usr/share/doc/vesk/copyright
  usr/share/doc/vesk/changelog.gz
  usr/share/man/man1/vesk.1.gz
  usr/share/man/man1/vesk-calc.1.gz
  usr/share/man/man1/vesk-help.1.gz
  usr/share/bash-completion/completions/vesk-calc
  "usr/share/applications/$app.desktop"
  "usr/share/metainfo/$app.metainfo.xml"
  "usr/share/mime/packages/$app.xml"
  "usr/share/icons/hicolor/scalable/apps/$app.svg"
)
sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
done
# The PDF writer vesk-calc loads for "price --pdf", in the library folder beside usr/bin.
pdf_module=$(cd "$root" && find usr/lib -path '*/vesk/vesk-pdf-writer.so' 2>/dev/null | head -n 1)
[ -n "$pdf_module" ] || fail "the package lacks the PDF writer usr/lib/.../vesk/vesk-pdf-writer.so"
expected+=("$pdf_module")
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || [ -L "$root/$file" ] || fail "the package lacks /$file"
done
# Nothing else: no test programs, tools or libraries of the build. (A lookup table, not a
# pipe into grep -q: under pipefail the writer's SIGPIPE would read as a missing file.)
declare -A is_expected
for file in "${expected[@]}"; do is_expected[$file]=1; done
while IFS= read -r file; do
  [ -n "${is_expected[$file]:-}" ] || fail "the package also holds /$file"
done < <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
for program in vesk vesk-calc vesk-help; do
  [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
  if readelf -d "$root/usr/bin/$program" | grep -E 'RPATH|RUNPATH'; then
    fail "/usr/bin/$program carries a library search path"
  fi
done
for font in DejaVuSans DejaVuSans-Bold; do
  [ "$(readlink "$root/usr/share/vesk/fonts/$font.ttf")" = "../../fonts/truetype/dejavu/$font.ttf" ] ||
    fail "/usr/share/vesk/fonts/$font.ttf is no link to fonts-dejavu-core's file"
done
head -n 1 "$root/usr/share/doc/vesk/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable format"
for page in vesk vesk-calc vesk-help; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
done
# lintian's errors (a root build may not run it: it says so and is skipped).
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>&1 || true
  if grep '^E: ' "$scratch/lintian.txt"; then fail "lintian reports errors"; fi
  grep '^W: ' "$scratch/lintian.txt" || true
fi
# The completion offers the commands, the codes and the kinds.
if [ -f /usr/share/bash-completion/bash_completion ]; then
  completed() {
    bash -c 'source /usr/share/bash-completion/bash_completion
      source "$1"; shift
      COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
      _vesk_calc; printf "%s\n" "${COMPREPLY[@]}"' _ \
      "$root/usr/share/bash-completion/completions/vesk-calc" "$@"
  }
  [ "$(completed vesk-calc pr)" = price ] || fail "completion of 'pr' is '$(completed vesk-calc pr)'"
  grep -qx Avisoko <<<"$(completed vesk-calc price --service Avi)" || fail "no service code completed"
  grep -qx NEinst <<<"$(completed vesk-calc price --supervision NE)" || fail "no supervision kind completed"
  grep -qx -- --hour-price <<<"$(completed vesk-calc price --hour)" || fail "no option completed"
fi
cmp -s "$root/usr/share/vesk/Vesk.chm" "$source_root/docs/manual/Vesk.chm" ||
  fail "/usr/share/vesk/Vesk.chm is not the manual of docs/manual"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in "${sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png
  [ -f "$png" ] || continue
  signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$signature" = 89504e470d0a1a0a ] || fail "the ${size} px icon is no PNG"
  [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
    fail "the ${size} px icon is ${width}x${height}"
done

appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" ||
  fail "appstreamcli rejects the metainfo"
desktop-file-validate "$root/usr/share/applications/$app.desktop" ||
  fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Exec=vesk %f' "$root/usr/share/applications/$app.desktop" ||
  fail "the desktop entry does not start 'vesk %f'"
grep -qx 'MimeType=application/x-vesk;' "$root/usr/share/applications/$app.desktop" ||
  fail "the desktop entry names no application/x-vesk"
for tag in '<project_license>GPL-3.0-or-later</project_license>' \
  '<mediatype>application/x-vesk</mediatype>' '<screenshot type="default">' \
  '<release version="[0-9.]*" date="[0-9-]*">'; do
  grep -q "$tag" "$root/usr/share/metainfo/$app.metainfo.xml" || fail "the metainfo lacks $tag"
done
# The MIME type from the installed file alone: a saved calculation under another name is
# known by its format tag, a .vesk file by its name.
mime=$scratch/mime
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/$app.xml" "$mime/packages/"
update-mime-database "$mime" || fail "update-mime-database rejects the MIME file"
printf '{\n    "format": "vesk-izracun",\n    "shema": 1\n}\n' >"$scratch/posao.json"
printf 'x\n' >"$scratch/prazan.vesk"
for file in posao.json prazan.vesk; do
  type=$(XDG_DATA_DIRS=$scratch XDG_DATA_HOME=$scratch/none \
    gio info -a standard::content-type "$scratch/$file" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = application/x-vesk ] || fail "$file is of type '$type'"
done
grep -qx "Icon=$app" "$root/usr/share/applications/$app.desktop" ||
  fail "the desktop entry's icon is not $app"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" \
  "$root/usr/share/metainfo/$app.metainfo.xml" || fail "the metainfo launches no $app.desktop"

# --- running from the root ----------------------------------------------------------------
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/documents" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data \
  XDG_RUNTIME_DIR=$scratch/runtime VESK_HOME=$scratch/documents QT_QPA_PLATFORM=offscreen
unset VESK_HELP_PROGRAM LD_LIBRARY_PATH SOURCE_DATE_EPOCH

if calculation=$("$root/usr/bin/vesk-calc" price --service Avisoko --value 1000000 \
  --category III --json); then
  python3 -c '
import json, sys
got = json.loads(sys.stdin.read())
want = {"code": "Avisoko", "category": "III", "nsMin": 305, "nsMax": 385,
        "totalMin": 30500, "totalMax": 38500}
wrong = {k: got.get(k) for k, v in want.items() if got.get(k) != v}
sys.exit("vesk-calc gave %s" % wrong if wrong else 0)
' <<<"$calculation" || fail "vesk-calc priced Avisoko 1000000 III wrongly"
else
  fail "vesk-calc price exited with $?"
fi

# Modules load only from beside the executable and the installed folders, never from a folder
# found relative to it: unpacked elsewhere, vesk-calc says where it looked; beside its module
# (as in the package's module folder) it draws the PDF.
if "$root/usr/bin/vesk-calc" price --service Avisoko --value 1000000 --category III \
  --variant middle --pdf "$scratch/report.pdf" 2>"$scratch/pdf.err" && [ ! -d /usr/lib/vesk ]; then
  fail "the unpacked vesk-calc loaded a module from outside its folders"
fi
grep -q "tražen u: $(realpath "$root")/usr/bin (nema ga)" "$scratch/pdf.err" ||
  fail "vesk-calc --pdf without its module does not say where it looked: $(cat "$scratch/pdf.err")"
cp "$root/usr/bin/vesk-calc" "$root/$(dirname "$pdf_module")/"
"$root/$(dirname "$pdf_module")/vesk-calc" price --service Avisoko --value 1000000 --category III \
  --variant middle --pdf "$scratch/report.pdf" || fail "vesk-calc price --pdf exited with $?"
rm "$root/$(dirname "$pdf_module")/vesk-calc"
[ "$(head -c 5 "$scratch/report.pdf" 2>/dev/null)" = "%PDF-" ] ||
  fail "vesk-calc price --pdf wrote no PDF"

# Where the installed program finds vesk-help and the manual, asked beside it.
cp "$probe" "$root/usr/bin/vesk-lookup-probe"
lookup=$("$root/usr/bin/vesk-lookup-probe")
rm "$root/usr/bin/vesk-lookup-probe"
found() { awk -F '\t' -v name="$1" '$1 == name {print $2}' <<<"$lookup"; }
real_root=$(realpath "$root")
[ "$(found program-folder)" = "$scratch/documents" ] ||
  fail "the program folder is '$(found program-folder)', not VESK_HOME"
[ "$(found help-program)" = "$real_root/usr/bin/vesk-help" ] ||
  fail "the installed program finds vesk-help at '$(found help-program)'"
[ "$(found manual)" = "$real_root/usr/share/vesk/Vesk.chm" ] ||
  fail "the installed program finds the manual at '$(found manual)'"
# The package's module folder is one the program loads from; run from there, the probe loads
# each module.
grep -q "\(^\|;\)/usr/lib/vesk\(;\|$\)" <<<"$(found module-folders)" ||
  fail "the program does not load modules from the package's /usr/lib/vesk: $(found module-folders)"
cp "$probe" "$root/usr/lib/vesk/vesk-lookup-probe"
lookup=$("$root/usr/lib/vesk/vesk-lookup-probe")
rm "$root/usr/lib/vesk/vesk-lookup-probe"
for module in vesk-ftp vesk-keychain vesk-chart vesk-qpdf; do
  [ "$(found "$module")" = loaded ] || fail "the package's $module cannot be loaded"
done

# A program started in the background must keep running at least `seconds`, and until it
# has mapped a library whose path matches `loaded` (when given; at most 20 s), then end by
# SIGTERM alone (status 143), neither crashed nor stopped by itself. Its standard error goes
# to $scratch/<name>.err.
run_for_a_while() {
  local seconds=$1 loaded=$2 name status=0
  shift 2
  name=$(basename "$1")
  "$@" >"$scratch/$name.out" 2>"$scratch/$name.err" &
  local pid=$!
  started+=("$pid")
  local deadline=$((SECONDS + 20)) earliest=$((SECONDS + seconds))
  while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    if [ "$SECONDS" -ge "$earliest" ] &&
      { [ -z "$loaded" ] || grep -q "$loaded" "/proc/$pid/maps" 2>/dev/null; }; then
      break
    fi
    sleep 0.2
  done
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || status=$?
    fail "$name ended by itself with status $status"
    cat "$scratch/$name.err" >&2
    return 1
  fi
  if [ -n "$loaded" ] && ! grep -q "$loaded" "/proc/$pid/maps"; then
    fail "$name never loaded $loaded"
  fi
  kill -TERM "$pid"
  wait "$pid" || status=$?
  [ "$status" -eq 143 ] || fail "$name ended with status $status on SIGTERM"
  if grep -Ei 'cannot|could not|failed|error' "$scratch/$name.err"; then
    fail "$name complained on standard error"
  fi
}

run_for_a_while 1 "" "$root/usr/bin/vesk-help" "$root/usr/share/vesk/Vesk.chm" --topic 20 || true
# The window runs with the packaged Qt SVG, which draws its icons (the program's own engine,
# so Qt's SVG icon plugin stays unloaded).
run_for_a_while 2 'libQt6Svg\.so' "$root/usr/bin/vesk" || true

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed" >&2
  exit 1
fi
echo "all checks passed"
