#!/usr/bin/env bash
# The help viewer's search against a plain indexOf scan with a word-start check over the same
# 400 folded pages (build/bench/help_search_bench, Google Benchmark, the cases interleaved at
# random and repeated); prints each pair's medians and their ratio.
#   bench/help-search.sh [repetitions]      (default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${VESK_BUILD_DIR:-$root/build}/bench/help_search_bench
repetitions=${1:-10}
[[ -x $bench ]] || { echo "no $bench (build first; it needs chmcmd from fp-utils)" >&2; exit 1; }
source "$root/bench/medians.sh"
benchmark_medians "$bench" "$repetitions" --benchmark_time_unit=ms |
    awk '{ ms[$1] = $2 }
        END {
            printf "read every page: %.2f ms\n", ms["readEveryPage"]
            printf "two words: %.3f ms, the plain scan %.3f ms, %.2f times\n",
                ms["searchTwoWords"], ms["plainScanTwoWords"], ms["searchTwoWords"] / ms["plainScanTwoWords"]
            printf "a rare word: %.3f ms, the plain scan %.3f ms, %.2f times\n",
                ms["searchARareWord"], ms["plainScanARareWord"], ms["searchARareWord"] / ms["plainScanARareWord"]
        }'
