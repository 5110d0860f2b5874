#!/bin/sh
# Runs a command inside a private D-Bus session with a fresh, unlocked gnome-keyring.
# The keyring's files live in a temporary folder that is removed afterwards; the
# keyring daemon ends with the session.
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/data" "$scratch/run"
export XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY || true
dbus-run-session -- sh -c '
  eval "$(printf vesk | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
  VESK_TEST_PRIVATE_KEYRING=1 "$@"' sh "$@"
