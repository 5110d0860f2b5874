#!/usr/bin/env bash
# chmpack.sh PROJECT OUTPUT.chm: builds chmpack.pas with Free Pascal (Debian
# packages fp-compiler and fp-units-misc, needed only to regenerate help files)
# and packs the project. The generated .chm files are committed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
units=$(dpkg -L fp-units-misc-3.2.2 2>/dev/null | grep '/chm/chmwriter.ppu$' | xargs -r dirname)
if [ -z "$units" ]; then
  echo "chmpack.sh: Free Pascal's chm units are missing (apt-get install fp-compiler fp-units-misc)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fpc -v0 -Fu"$units" -FE"$work" -FU"$work" "$here/chmpack.pas" >/dev/null
"$work/chmpack" "$1" "$2"
