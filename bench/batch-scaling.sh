#!/usr/bin/env bash
# How "vesk-calc batch" scales from one processor to all: for each count of processors N, the
# batch of N x 66 667 rows on processors 0..N-1 (its threads) against the same rows split
# over N one-thread processes, one on each of those processors. Both are timed as whole runs,
# in turn; the ratios are taken pair by pair. The lines of the split runs, put together, must
# be the batch's lines byte for byte.
#   bench/batch-scaling.sh [path/to/vesk-calc] [runs]      (default 5 pairs for each N)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
calc=${1:-${VESK_BUILD_DIR:-$root/build}/src/cli/vesk-calc}
runs=${2:-5}
[[ -x $calc ]] || { echo "no vesk-calc at $calc (build first, or pass its path)" >&2; exit 1; }
source "$root/bench/pair.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Empty settings: the stored price and tax rate of this user do not enter the figures.
export XDG_CONFIG_HOME=$work/config

# The processors this script may use, one a line.
mapfile -t cpus < <(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
    awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); c++) print c }')
counts=(1 2 4 8)
[[ ${#cpus[@]} -gt 8 ]] && counts+=("${#cpus[@]}")

header="service,supervision,value,category,scale,variant"
rows_csv() {
    awk -v n="$1" 'BEGIN {
        split("Avisoko,,1000000,III,,middle|,zgrade,2500000,II,,lowest|PPUPUN,,10000,,1000,highest|" \
              "Einst,,370000,I,,|KonzE,,1000000,,,|KonzA,,500000,,,middle|Gtlo,,3000000,I,,lowest|" \
              "Avisoko,,149999,II,,", rows, "|")
        for (i = 0; i < n; i++) print rows[i % 8 + 1]
    }'
}

# The split runs: one process on each processor, every one on its own part.
cat >"$work/split.sh" <<'SPLIT'
#!/bin/sh
calc=$1 parts=$2
shift 2
i=0
for cpu in "$@"; do
    taskset -c "$cpu" "$calc" batch "$parts/part$i.csv" >"$parts/out$i.csv" &
    i=$((i + 1))
done
wait
SPLIT

for n in "${counts[@]}"; do
    [[ $n -le ${#cpus[@]} ]] || continue
    rows=$((n * 66667))
    used=("${cpus[@]:0:n}")
    list=$(IFS=,; echo "${used[*]}")
    { echo "$header"; rows_csv "$rows"; } >"$work/all.csv"
    rm -f "$work"/part*.csv
    rows_csv "$rows" >"$work/body.csv"
    split -n "l/$n" -d -a 3 "$work/body.csv" "$work/body"
    rm "$work/body.csv"
    i=0
    for body in "$work"/body[0-9]*; do
        { echo "$header"; cat "$body"; } >"$work/part$i.csv"
        rm "$body"
        i=$((i + 1))
    done
    echo "$n processor(s) ($list), $rows rows: A the batch on $n threads, B $n one-thread processes"
    run_pair "$runs" 1 sh -c "exec taskset -c $list '$calc' batch '$work/all.csv' >'$work/all.out'" \
        --vs sh "$work/split.sh" "$calc" "$work" "${used[@]}"
    # The same lines: the parts' outputs after their headers, in order.
    {
        head -1 "$work/out0.csv"
        for ((i = 0; i < n; i++)); do tail -n +2 "$work/out$i.csv"; done
    } | cmp -s - "$work/all.out" || { echo "the split runs' lines differ from the batch's" >&2; exit 1; }
done
