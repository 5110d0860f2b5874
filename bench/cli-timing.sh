#!/usr/bin/env bash
# Times whole vesk-calc runs: one "price" process (limit 20 ms) and a batch of 100 000 rows
# (limit 1 s). Usage: bench/cli-timing.sh [path/to/vesk-calc]; exits 1 when a limit is missed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
calc=${1:-${VESK_BUILD_DIR:-$root/build}/src/cli/vesk-calc}
[[ -x $calc ]] || { echo "no vesk-calc at $calc (build first, or pass its path)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Empty settings: the stored price and tax rate of this user do not enter the figures.
export XDG_CONFIG_HOME=$work/config

now_ns() { date +%s%N; }

# One process per run; the median and the slowest of 50.
runs=50
for ((i = 0; i < runs; i++)); do
    start=$(now_ns)
    "$calc" price --service Avisoko --value 1000000 --category III --variant middle --json \
        >/dev/null
    echo $(( $(now_ns) - start ))
done | sort -n >"$work/price.ns"
price_median=$(awk -v n=$runs 'NR == int((n + 1) / 2) { printf "%.1f", $1 / 1e6 }' "$work/price.ns")
price_max=$(awk 'END { printf "%.1f", $1 / 1e6 }' "$work/price.ns")

# 100 000 rows over every family, one refused row in eight; the best of three runs.
awk 'BEGIN {
    print "service,supervision,value,category,scale,variant"
    split("Avisoko,,1000000,III,,middle|,zgrade,2500000,II,,lowest|PPUPUN,,10000,,1000,highest|" \
          "Einst,,370000,I,,|KonzE,,1000000,,,|KonzA,,500000,,,middle|Gtlo,,3000000,I,,lowest|" \
          "Avisoko,,149999,II,,", rows, "|")
    for (i = 0; i < 100000; i++) print rows[i % 8 + 1]
}' >"$work/batch.csv"
batch_best=
for ((i = 0; i < 3; i++)); do
    start=$(now_ns)
    "$calc" batch "$work/batch.csv" >"$work/batch.out" || [[ $? -eq 2 ]]
    elapsed=$(( $(now_ns) - start ))
    [[ -z $batch_best || $elapsed -lt $batch_best ]] && batch_best=$elapsed
done
batch_s=$(awk -v ns="$batch_best" 'BEGIN { printf "%.3f", ns / 1e9 }')

# The same batch on one processor of those this process may use: its processor time, beside
# an awk pass that splits and writes the same CSV, the floor of reading and writing it.
cpu=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
cpu_seconds() { awk 'END { printf "%.2f", $1 + $2 }' "$1"; }
/usr/bin/time -o "$work/batch.time" -f "%U %S" taskset -c "$cpu" "$calc" batch "$work/batch.csv" \
    >/dev/null 2>&1 || true
/usr/bin/time -o "$work/awk.time" -f "%U %S" taskset -c "$cpu" \
    awk -F, -v OFS=, '{ $1 = $1; print }' "$work/batch.csv" >/dev/null

echo "vesk-calc price, one process:  median $price_median ms, slowest $price_max ms of $runs (limit 20 ms)"
echo "vesk-calc batch, 100 000 rows: $batch_s s, best of 3 (limit 1 s)"
echo "vesk-calc batch on one processor: $(cpu_seconds "$work/batch.time") s of processor time;" \
    "an awk pass over the same CSV $(cpu_seconds "$work/awk.time") s"
awk -v m="$price_median" -v b="$batch_s" 'BEGIN { exit !(m < 20 && b < 1) }'
