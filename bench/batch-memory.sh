#!/usr/bin/env bash
# Peak memory and time of whole "vesk-calc batch" runs over 100 000 and 1 000 000 rows (every
# family, one refused row in eight). The batch streams its input: 1 000 000 rows must stay
# under 100 MB. Usage: bench/batch-memory.sh [path/to/vesk-calc]; exits 1 when over the limit.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
calc=${1:-${VESK_BUILD_DIR:-$root/build}/src/cli/vesk-calc}
[[ -x $calc ]] || { echo "no vesk-calc at $calc (build first, or pass its path)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Empty settings: the stored price and tax rate of this user do not enter the figures.
export XDG_CONFIG_HOME=$work/config
limit_kb=$((100 * 1000))

rows_csv() {
    awk -v n="$1" 'BEGIN {
        print "service,supervision,value,category,scale,variant"
        split("Avisoko,,1000000,III,,middle|,zgrade,2500000,II,,lowest|PPUPUN,,10000,,1000,highest|" \
              "Einst,,370000,I,,|KonzE,,1000000,,,|KonzA,,500000,,,middle|Gtlo,,3000000,I,,lowest|" \
              "Avisoko,,149999,II,,", rows, "|")
        for (i = 0; i < n; i++) print rows[i % 8 + 1]
    }'
}

status=0
for rows in 100000 1000000; do
    rows_csv "$rows" >"$work/batch.csv"
    # Status 2: the refused rows.
    /usr/bin/time -v -o "$work/time.txt" "$calc" batch "$work/batch.csv" >"$work/batch.out" ||
        [[ $? -eq 2 ]]
    # Records, not lines: a refusal's message holds line breaks inside its quotes.
    records=$(awk '{ quotes += gsub(/"/, "&") } quotes % 2 == 0 { n++ } END { print n }' \
        "$work/batch.out")
    [[ $records -eq $((rows + 1)) ]] || { echo "$rows rows gave $records records" >&2; exit 1; }
    peak_kb=$(sed -n 's/^\tMaximum resident set size (kbytes): //p' "$work/time.txt")
    wall=$(sed -n 's/^\tElapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
    # Processor time is what a loaded machine changes least.
    cpu_s=$(awk -F': ' '/^\t(User|System) time/ { s += $2 } END { printf "%.1f", s }' \
        "$work/time.txt")
    printf 'vesk-calc batch, %7d rows: %s wall, %s s of processor time, peak %d MB\n' \
        "$rows" "$wall" "$cpu_s" $(((peak_kb + 500) / 1000))
    if [[ $rows -eq 1000000 && $peak_kb -ge $limit_kb ]]; then
        echo "over the limit of 100 MB" >&2
        status=1
    fi
done
exit $status
