#!/usr/bin/env bash
# One design price against the bare loop of its arithmetic (build/bench/engine_bench, Google
# Benchmark, the two interleaved at random and repeated); prints their medians and the ratio.
#   bench/engine-pair.sh [repetitions]      (default 20)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${VESK_BUILD_DIR:-$root/build}/bench/engine_bench
repetitions=${1:-20}
[[ -x $bench ]] || { echo "no $bench (build first)" >&2; exit 1; }
source "$root/bench/medians.sh"
benchmark_medians "$bench" "$repetitions" |
    awk '{ ns[$1] = $2 }
        END {
            printf "one design price: %.1f ns, the bare arithmetic %.1f ns, %.2f times\n",
                ns["designPrice"], ns["bareArithmeticBaseline"],
                ns["designPrice"] / ns["bareArithmeticBaseline"]
        }'
