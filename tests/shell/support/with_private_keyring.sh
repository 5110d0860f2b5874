#!/bin/sh
# Runs a command inside a private D-Bus session with a fresh, unlocked gnome-keyring.
# The keyring's files live in a temporary folder that is removed afterwards, and the
# keyring daemon is stopped before the script ends.
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/data" "$scratch/run"
export XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY || true
dbus-run-session -- sh -c '
  printf vesk | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  keyring=$!
  tries=0
  while [ ! -S "$XDG_RUNTIME_DIR/keyring/control" ] && [ $tries -lt 100 ]; do
    sleep 0.05; tries=$((tries + 1))
  done
  status=0
  VESK_TEST_PRIVATE_KEYRING=1 "$@" || status=$?
  kill "$keyring" 2>/dev/null || true
  wait "$keyring" 2>/dev/null || true
  exit $status' sh "$@"
