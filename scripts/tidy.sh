#!/usr/bin/env bash
# Runs clang-tidy (the committed .clang-tidy) over every .cpp of the given folders, src tests bench
# by default, from the compile_commands.json of build/ (or $VESK_BUILD_DIR), which must be built.
# Any finding in the project's own files is an error: the script then lists them and fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
folders=("$@")
[[ ${#folders[@]} -gt 0 ]] || folders=(src tests bench)

if [[ ! -f $build/compile_commands.json ]]; then
  echo "tidy: no $build/compile_commands.json; build first (scripts/build.sh)" >&2
  exit 2
fi

# Headers count when they are the project's own, not Qt's, GoogleTest's or the build's moc output.
quoted_root=$(printf '%s' "$root" | sed 's/[][\.*^$()+?{}|]/\\&/g')
header_filter="^$quoted_root/(src|tests|bench)/"

mapfile -d '' files < <(python3 - "$build/compile_commands.json" "$root" "${folders[@]}" <<'EOF'
import json, os, sys
database, root, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
prefixes = tuple(os.path.join(root, folder) + os.sep for folder in folders)
files = {os.path.normpath(os.path.join(entry["directory"], entry["file"]))
         for entry in json.load(open(database))}
sys.stdout.write("".join(f + "\0" for f in sorted(files) if f.startswith(prefixes)))
EOF
)
if [[ ${#files[@]} -eq 0 ]]; then
  echo "tidy: no sources of ${folders[*]} in $build/compile_commands.json" >&2
  exit 2
fi

start=$SECONDS
# One clang-tidy per file, as many at once as there are cores; a file's output is printed in
# one piece, and only when it has findings.
status=0
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" sh -c '
  out=$(clang-tidy -p "$0" --quiet --warnings-as-errors="*" --header-filter="$1" "$2" 2>&1) ||
    { printf "%s\n" "$out" | grep -v "^[0-9]* warnings* generated\.$" >&2; exit 1; }
' "$build" "$header_filter" || status=$?

elapsed=$((SECONDS - start))
if [[ $status -ne 0 ]]; then
  echo "tidy: findings in ${folders[*]} (${#files[@]} files, ${elapsed}s)" >&2
  exit 1
fi
echo "tidy: ${#files[@]} files of ${folders[*]} clean in ${elapsed}s"
