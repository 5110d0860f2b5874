#!/usr/bin/env bash
# One design price against the bare loop of its arithmetic (build/bench/engine_bench, Google
# Benchmark, the two interleaved at random and repeated); prints their medians and the ratio.
#   bench/engine-pair.sh [repetitions]      (default 20)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${VESK_BUILD_DIR:-$root/build}/bench/engine_bench
repetitions=${1:-20}
[[ -x $bench ]] || { echo "no $bench (build first)" >&2; exit 1; }
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
"$bench" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '$1 ~ /_median$/ { name = $1; sub(/_median$/, "", name); ns[name] = $2 }
        END {
            printf "one design price: %.1f ns, the bare arithmetic %.1f ns, %.2f times\n",
                ns["designPrice"], ns["bareArithmeticBaseline"],
                ns["designPrice"] / ns["bareArithmeticBaseline"]
        }'
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
