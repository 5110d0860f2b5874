# Sourced by scripts/windows.sh once the parts are built: Vesk for Windows in build-windows/,
# its tests under Wine, the bundle, the installer and the portable zip.

build=${VESK_WINDOWS_BUILD_DIR:-$root/build-windows}
mkdir -p "$build"

# One folder with every part, hard links into the cache, made once for each set of parts.
sysroot_of() {
  local key folder tmp part
  key=$(printf '%s\n' "$@" | sha256sum | cut -c1-12)
  folder=$cache/sysroot-$key
  if [ ! -d "$folder" ]; then
    tmp=$cache/.tmp-sysroot-$key-$$
    rm -rf "$tmp"
    mkdir -p "$tmp"
    for part in "$@"; do
      cp -alf "$part/." "$tmp/"
    done
    mv "$tmp" "$folder"
  fi
  echo "$folder"
}
sysroot=$(sysroot_of "$sqlite3" "$qtbase" "$qtcharts" "$qttranslations" "$qtkeychain" "$curl" \
  "$chmlib" "$googletest" "$zlib" "$libjpeg" "$qpdf")

# The build tool that draws the icons ahead runs here, so it comes from a build for this machine.
cmake -S "$root" -B "$build/host-tools" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVESK_BUILD_TESTS=OFF >"$build/host-tools.log" 2>&1 || { tail -30 "$build/host-tools.log" >&2; exit 1; }
# and the Linux vesk-calc, whose output the installed Windows one must match.
cmake --build "$build/host-tools" --target vesk-draw-icons-ahead vesk-calc >>"$build/host-tools.log" 2>&1 ||
  { tail -30 "$build/host-tools.log" >&2; exit 1; }

# The MinGW runtime the programs link (C++, GCC's helpers, POSIX threads).
mingw_runtime=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix/{libstdc++-6.dll,libgcc_s_seh-1.dll}
  /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)

# Windows programs run here through Wine, in a prefix of the build's own.
wine_prefix=$build/wine
windows_path() { echo "Z:${1//\//\\}"; }
cat >"$build/wine-run" <<RUN
#!/bin/sh
# Runs a Windows program of this build under Wine, with the parts' libraries on its path.
export WINEPREFIX="$wine_prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
export WINEPATH="$(windows_path "$sysroot/bin");$(windows_path "$(dirname "${mingw_runtime[0]}")");$(windows_path "$(dirname "${mingw_runtime[2]}")")"
export QT_PLUGIN_PATH="$(windows_path "$sysroot/plugins")"
exec /usr/lib/wine/wine64 "\$@"
RUN
chmod +x "$build/wine-run"
if [ ! -f "$wine_prefix/system.reg" ]; then
  WINEPREFIX=$wine_prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
fi

# A build configured on other parts starts afresh: its cache names the folders of those.
fresh=()
if [ "$(cat "$build/sysroot" 2>/dev/null)" != "$sysroot" ]; then
  fresh=(--fresh)
fi
export VESK_WINDOWS_PREFIX=$sysroot
# The sysroot's libraries on the link path: static qpdf names libjpeg by name alone.
cmake "${fresh[@]}" -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DVESK_WERROR=ON "${host_qt[@]}" -DCMAKE_PREFIX_PATH="$sysroot" \
  -DVESK_HOST_TOOLS="$build/host-tools/src/gui/window" \
  -DCMAKE_EXE_LINKER_FLAGS="-L$sysroot/lib" -DCMAKE_SHARED_LINKER_FLAGS="-L$sysroot/lib" \
  -DCMAKE_MODULE_LINKER_FLAGS="-L$sysroot/lib" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$build/wine-run" "$@"
echo "$sysroot" >"$build/sysroot"
cmake --build "$build" --parallel "$jobs"

# The tests, each a Windows program under Wine. The installer is made and tested even when some
# fail; the script's status says they did.
# One Wine server for the whole suite, with Wine's own services started ahead: a server that
# ends seconds after a test process could meet the next test starting, and services a test
# started would hold its output open. It and the suite's Wine processes end with the suite.
suite_status=0
WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -w # the test discovery's, once it ends
WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -p
"$build/wine-run" wineboot </dev/null >/dev/null 2>&1
# Under a loaded machine Wine now and then fails to start a test's process at all (status -1,
# nothing written); a test that failed gets one more run, alone, and the ones that passed only
# then are named, so a fault of the program (which fails again) still fails the suite.
if ! ctest --test-dir "$build" --output-on-failure --parallel "$jobs"; then
  failed_once=$(cat "$build/Testing/Temporary/LastTestsFailed.log" 2>/dev/null || true)
  ctest --test-dir "$build" --output-on-failure --rerun-failed --parallel 1 || suite_status=$?
  if [ "$suite_status" = 0 ]; then
    echo "windows: these failed under Wine and passed when run again alone:"
    printf '%s\n' "$failed_once"
  fi
fi
WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
