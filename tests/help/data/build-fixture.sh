#!/usr/bin/env bash
# Regenerates the tests' help files from their folders here; run it after
# changing a page and commit the .chm files it writes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tools=$here/../../../docs/manual/tools
python3 "$tools/drawpng.py" square "$here/fixture/slike/kvadrat.png"
cp "$here/fixture/slike/kvadrat.png" "$here/picturesonly/kvadrat.png"
cp "$here/fixture/teme/prva.htm" "$here/nodefault/teme/prva.htm"
for name in fixture nodefault picturesonly; do
  "$tools/chmpack.sh" "$here/$name/$name.hhp" "$here/$name.chm"
done
