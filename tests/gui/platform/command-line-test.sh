#!/usr/bin/env bash
# command-line-test.sh VESK VESK_HELP: --help and --version answer on standard output with no
# display at all (a window would fail to connect to X11), and a wrong command line says why
# on standard error with status 2.
set -uo pipefail
vesk=$1
vesk_help=$2
version=$3
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# expect STATUS STDOUT-START STDERR-START PROGRAM ARGUMENTS...
expect() {
  local status=$1 out=$2 err=$3 got=0
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" >"$scratch/out" 2>"$scratch/err" ||
    got=$?
  [ "$got" -eq "$status" ] || fail "$* ended with $got, not $status: $(cat "$scratch/err")"
  if [ -n "$out" ]; then
    [[ "$(head -n 1 "$scratch/out")" == "$out"* ]] || fail "$* printed '$(head -n 1 "$scratch/out")'"
  else
    [ ! -s "$scratch/out" ] || fail "$* printed on standard output"
  fi
  if [ -n "$err" ]; then
    grep -qF "$err" "$scratch/err" || fail "$* said '$(cat "$scratch/err")'"
  else
    [ ! -s "$scratch/err" ] || fail "$* wrote on standard error: $(cat "$scratch/err")"
  fi
}

for program in "$vesk" "$vesk_help"; do
  name=$(basename "$program")
  expect 0 "Upotreba: $name [opcije]" "" "$program" --help
  expect 0 "Upotreba: $name [opcije]" "" "$program" -h
  expect 0 "$name $version" "" "$program" --version
  expect 2 "" "$name: nepoznata opcija --prozor" "$program" --prozor
done
expect 2 "" "vesk: zadajte najviše jedan izračun" "$vesk" a.vesk b.vesk
grep -q "izračun.vesk" <(env -u DISPLAY "$vesk" --help) || fail "vesk --help is not UTF-8"

[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"
