#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ (or $VESK_FUZZ_BUILD_DIR) and runs each
# for the given number of seconds, 20 by default: `scripts/fuzz.sh 600` gives each ten minutes.
# Targets run side by side, one per processor.
# A target starts from its seeds in fuzz/corpus/<target>/ and what earlier runs found (kept in
# the build folder). A crash, leak or broken property fails the run; the input that caused it
# is left in <build>/crashes/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-20}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [seconds per target]" >&2
  exit 2
fi

mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVESK_BUILD_TESTS=OFF -DVESK_FUZZ=ON >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" --target vesk_fuzzers --parallel "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/crashes"

# One target: its log in <build>/fuzz-<target>.log, its exit status in <build>/fuzz-<target>.rc.
run_target() {
  local fuzzer=$1 target=$2
  local seeds=$root/fuzz/corpus/$target found=$build/corpus/$target log=$build/fuzz-$target.log
  local status=0
  mkdir -p "$found"
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target-" "$found" "$seeds" >"$log" 2>&1 || status=$?
  echo "$status" >"$build/fuzz-$target.rc"
}

# As many targets at a time as there are processors; each uses one.
targets=()
for fuzzer in "$build"/fuzz/fuzz_*; do
  [[ -f $fuzzer && -x $fuzzer ]] || continue
  target=${fuzzer##*/fuzz_}
  targets+=("$target")
  rm -f "$build/fuzz-$target.rc"
  if [[ ! -d $root/fuzz/corpus/$target ]]; then
    echo "fuzz_$target has no seeds in fuzz/corpus/$target" >&2
    continue
  fi
  while [[ $(jobs -rp | wc -l) -ge $(nproc) ]]; do
    wait -n || true
  done
  echo "fuzz_$target: $seconds s"
  run_target "$fuzzer" "$target" &
done
wait

summary=$build/fuzz-summary.txt
printf '%-14s %12s %10s\n' target executions 'per second' >"$summary"
failed=()
for target in "${targets[@]}"; do
  log=$build/fuzz-$target.log
  if [[ $(cat "$build/fuzz-$target.rc" 2>/dev/null) != 0 ]]; then
    [[ -f $log ]] && tail -n 60 "$log" >&2
    failed+=("$target")
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" 2>/dev/null)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" 2>/dev/null)
  printf '%-14s %12s %10s\n' "$target" "${runs:-?}" "${rate:-?}" >>"$summary"
done
cat "$summary"
if [[ ${#targets[@]} -eq 0 ]]; then
  echo "no fuzz targets were built" >&2
  exit 1
fi
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzzing failed: ${failed[*]} (inputs in $build/crashes/)" >&2
  exit 1
fi
