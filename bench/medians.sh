# Sourced by the pair scripts. benchmark_medians PROGRAM REPETITIONS [ARGS…] runs a Google
# Benchmark program with its cases interleaved at random and repeated, and prints "case median"
# per line; the machine's load before and after goes to standard error.
benchmark_medians() {
  local program=$1 repetitions=$2
  shift 2
  echo "load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
  "$program" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true "$@" 2>/dev/null |
    awk '$1 ~ /_median$/ { name = $1; sub(/_median$/, "", name); print name, $2 }'
  echo "load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
}
