#!/usr/bin/env bash
# Runs clang-tidy (the committed .clang-tidy) over every .cpp of the given folders, by default
# src tests bench packaging, and fuzz when its build exists. The sources come from the
# compile_commands.json of build/ (or $VESK_BUILD_DIR), fuzz's from build-fuzz/ (or
# $VESK_FUZZ_BUILD_DIR, scripts/fuzz.sh makes it); both must be built. Any finding in the
# project's own files is an error: the script then prints them and fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
fuzz_build=${VESK_FUZZ_BUILD_DIR:-$root/build-fuzz}
folders=("$@")
if [[ ${#folders[@]} -eq 0 ]]; then
  folders=(src tests bench packaging)
  [[ -f $fuzz_build/compile_commands.json ]] && folders+=(fuzz)
fi

# Headers count when they are the project's own, not Qt's, GoogleTest's or the build's moc output.
quoted_root=$(printf '%s' "$root" | sed 's/[][\.*^$()+?{}|]/\\&/g')
header_filter="^$quoted_root/(src|tests|bench|fuzz|packaging)/"

# Pairs of build folder and source, NUL-separated.
mapfile -d '' pairs < <(python3 - "$root" "$build" "$fuzz_build" "${folders[@]}" <<'EOF'
import json, os, sys
root, build, fuzz_build, folders = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
out = []
for folder in folders:
    database = fuzz_build if folder == "fuzz" else build
    listing = os.path.join(database, "compile_commands.json")
    if not os.path.isfile(listing):
        sys.exit(f"tidy: no {listing}; build first")
    prefix = os.path.join(root, folder) + os.sep
    files = {os.path.normpath(os.path.join(entry["directory"], entry["file"]))
             for entry in json.load(open(listing))}
    found = sorted(f for f in files if f.startswith(prefix))
    if not found:
        sys.exit(f"tidy: no sources of {folder} in {listing}")
    out += [item for f in found for item in (database, f)]
sys.stdout.write("".join(item + "\0" for item in out))
EOF
)
[[ ${#pairs[@]} -gt 0 ]] || exit 2
count=$((${#pairs[@]} / 2))

start=$SECONDS
# One clang-tidy per file, as many at once as there are cores; a file's output is printed in
# one piece, and only when it has findings.
status=0
printf '%s\0' "${pairs[@]}" | xargs -0 -n 2 -P "$(nproc)" sh -c '
  out=$(clang-tidy -p "$1" --quiet --warnings-as-errors="*" --header-filter="$0" "$2" 2>&1) ||
    { printf "%s\n" "$out" | grep -v "^[0-9]* warnings* generated\.$" >&2; exit 1; }
' "$header_filter" || status=$?

elapsed=$((SECONDS - start))
if [[ $status -ne 0 ]]; then
  echo "tidy: findings in ${folders[*]} ($count files, ${elapsed}s)" >&2
  exit 1
fi
echo "tidy: $count files of ${folders[*]} clean in ${elapsed}s"
