# Sourced by the benchmark scripts: times two commands as whole processes, in turn (A B A B
# ...), and prints each one's median wall and processor seconds and the median of the ratios
# A/B taken pair by pair, which stays meaningful while the machine's speed drifts. The load
# average before and after stands beside the figures.
#   run_pair RUNS WARMUP A-COMMAND... --vs B-COMMAND...
# A command that needs a redirection or a pipe is written as sh -c '...' (for both, so that
# the shell costs each the same).

# One run: "NAME wall user sys" appended to FILE, for one start of the command: bash's own
# timing of the command and of what it waited for, in steps of a millisecond. A command of a
# few milliseconds is started PAIR_REPEAT times in a run (default 1) and the sum divided.
_pair_run() {
    local name=$1 file=$2
    shift 2
    local repeat=${PAIR_REPEAT:-1} j
    local TIMEFORMAT="%3R %3U %3S"
    local measured
    measured=$({ time for ((j = 0; j < repeat; j++)); do "$@" >/dev/null 2>&1 || true; done; } 2>&1)
    awk -v name="$name" -v k="$repeat" '{ printf "%s %.6f %.6f %.6f\n", name, $1 / k, $2 / k, $3 / k }' \
        <<<"$measured" >>"$file"
}

run_pair() {
    local runs=$1 warmup=$2
    shift 2
    local -a a=() b=()
    while [[ $# -gt 0 && $1 != --vs ]]; do a+=("$1"); shift; done
    shift
    b=("$@")
    local times
    times=$(mktemp)
    local load_before
    load_before=$(cut -d' ' -f1-3 /proc/loadavg)
    local i
    for ((i = 0; i < warmup; i++)); do
        "${a[@]}" >/dev/null 2>&1 || true
        "${b[@]}" >/dev/null 2>&1 || true
    done
    for ((i = 0; i < runs; i++)); do
        _pair_run A "$times" "${a[@]}"
        _pair_run B "$times" "${b[@]}"
    done
    local load_after
    load_after=$(cut -d' ' -f1-3 /proc/loadavg)
    # Lines "A wall user sys" then "B ...", pair by pair.
    awk -v before="$load_before" -v after="$load_after" '
        function median(list, n,    sorted, k, j, v) {
            for (k = 1; k <= n; k++) {
                v = list[k]
                for (j = k - 1; j >= 1 && sorted[j] > v; j--) sorted[j + 1] = sorted[j]
                sorted[j + 1] = v
            }
            return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
        }
        $1 == "A" { aw[++na] = $2; ac[na] = $3 + $4 }
        $1 == "B" { bw[++nb] = $2; bc[nb] = $3 + $4
                    rw[nb] = aw[nb] / ($2 > 0 ? $2 : 0.001); rc[nb] = ac[nb] / (bc[nb] > 0 ? bc[nb] : 0.001) }
        END {
            printf "  A: median %.4f s wall, %.4f s processor\n", median(aw, na), median(ac, na)
            printf "  B: median %.4f s wall, %.4f s processor\n", median(bw, nb), median(bc, nb)
            printf "  A/B: %.2f wall, %.2f processor (medians of %d pairs; load %s before, %s after)\n",
                median(rw, nb), median(rc, nb), nb, before, after
        }' "$times"
    rm -f "$times"
}
