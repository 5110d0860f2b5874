#!/usr/bin/env bash
# Debian's source packages for bookworm, for apt-get source: added once, as a file of its own.
set -euo pipefail
list=/etc/apt/sources.list.d/vesk-bookworm-src.sources
if grep -qs "deb-src" "$list" && apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version: 6.4.2'; then
  exit 0
fi
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" tee "$list" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
"${as_root[@]}" apt-get update -qq
