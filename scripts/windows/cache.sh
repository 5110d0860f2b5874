# Sourced by scripts/windows.sh: Debian's sources and the cache of the parts built for Windows.
# A part lives in $cache/<name>-<source version>-<hash>, where the hash covers its options, the
# toolchain file, the parts it is built on and the shell function that builds it. It is built in
# a temporary folder and renamed into place only when complete, so a half build is never used
# and a part whose options changed is built again.

cache=${XDG_CACHE_HOME:-$HOME/.cache}/vesk-windows
sources=$cache/sources
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=${VESK_JOBS:-$(nproc)}

# source_dir PACKAGE: Debian's source package unpacked (patches applied) into a scratch folder;
# prints the folder. The version is Debian's, as apt-get source fetched it.
source_dir() {
  local package=$1 dsc
  mkdir -p "$sources"
  dsc=$(find "$sources" -maxdepth 1 -name "${package}_*.dsc" | sort | tail -n 1)
  if [ -z "$dsc" ]; then
    (cd "$sources" && apt-get source --download-only -qq "$package" >&2)
    dsc=$(find "$sources" -maxdepth 1 -name "${package}_*.dsc" | sort | tail -n 1)
  fi
  local into=$scratch/src-$package
  [ -d "$into" ] || dpkg-source --no-check -x "$dsc" "$into" >/dev/null
  echo "$into"
}

# source_version PACKAGE: the version of the source package fetched (or to be fetched).
source_version() {
  local dsc
  dsc=$(find "$sources" -maxdepth 1 -name "${1}_*.dsc" 2>/dev/null | sort | tail -n 1)
  if [ -n "$dsc" ]; then
    sed -n 's/^Version: //p' "$dsc"
  else
    apt-cache showsrc "$1" | sed -n 's/^Version: //p' | head -n 1
  fi
}

# part NAME PACKAGE DEPENDENCY-PREFIXES... : builds the part with build_NAME (which installs into
# $prefix from the source folder $src) unless the cache holds it; sets part_prefix.
part() {
  local name=$1 package=$2
  shift 2
  local version key folder helper started tmp named
  version=$(source_version "$package")
  key=$( {
    declare -f "build_$name"
    # and the helpers it calls
    for helper in cmake_part autotools_part; do
      if declare -f "build_$name" | grep -qw "$helper"; then declare -f "$helper"; fi
    done
    cat "$toolchain"
    printf '%s\n' "$@"
  } | sha256sum | cut -c1-12)
  folder=$cache/$name-${version//[:~+]/_}-$key
  if [ ! -d "$folder" ]; then
    echo "windows: building $name $version ($folder)" >&2
    started=$SECONDS
    tmp=$cache/.tmp-$name-$key-$$
    rm -rf "$tmp"
    mkdir -p "$tmp"
    deps=("$@")
    src=$(source_dir "$package") prefix=$tmp/prefix work=$tmp/build "build_$name"
    rm -rf "$tmp/build" "$tmp/build-libs"
    # pkg-config and libtool files name the folder they were installed into: the final one.
    # A part with none (Qt's translations: one binary file) is no failure: grep's 1 is let by.
    mapfile -d '' named < <(grep -rlI --null -F "$tmp" "$tmp/prefix" || [ $? -eq 1 ])
    [ ${#named[@]} -eq 0 ] || sed -i "s|$tmp|$folder|g" "${named[@]}"
    mv "$tmp" "$folder"
    echo "windows: $name built in $((SECONDS - started)) s" >&2
  fi
  part_prefix=$folder/prefix
}
