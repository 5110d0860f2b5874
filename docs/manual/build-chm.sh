#!/usr/bin/env bash
# Regenerates Vesk.chm, the user manual, from src/; commit the result with its sources.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python3 "$here/tools/drawpng.py" window "$here/src/slike/prozor.png"
"$here/tools/chmpack.sh" "$here/src/Vesk.hhp" "$here/Vesk.chm"
