#!/usr/bin/env bash
# vesk-calc's start-up against its yardsticks, whole processes timed in turn (bench/pair.sh):
# "price" against a bare Qt Core process (bare_core_probe), and "price --pdf" against the same
# "price" without it.
#   bench/cli-pairs.sh [runs]      (default 20 pairs each, each run 10 starts)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
runs=${1:-20}
export PAIR_REPEAT=10
calc=$build/src/cli/vesk-calc
probe=$build/bench/bare_core_probe
for program in "$calc" "$probe"; do
    [[ -x $program ]] || { echo "no $program (build first)" >&2; exit 1; }
done
source "$root/bench/pair.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Empty settings: the stored price and tax rate of this user do not enter the figures; the PDFs
# are recorded in a register of the run's own, not in the user's.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work
price=(price --service Avisoko --value 1000000 --category III --variant middle)

echo "A vesk-calc price, B a bare Qt Core process"
run_pair "$runs" 3 "$calc" "${price[@]}" --vs "$probe"
echo "A vesk-calc price --pdf, B the same price without it"
run_pair "$runs" 3 "$calc" "${price[@]}" --pdf "$work/offer.pdf" --vs "$calc" "${price[@]}"
