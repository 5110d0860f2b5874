# Sourced by scripts/windows.sh: how each part is built for Windows from Debian's source.
# Each function builds $src in $work and installs into $prefix; ${deps[@]} are the prefixes of
# the parts it is built on.

host_qt=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo)

# The dfsg tarball has no src/3rdparty/wintab, hence no tablet events; the Windows platform plugin
# needs desktop OpenGL (and Qt Charts needs Qt OpenGL), so OpenGL stays on.
build_qtbase() {
  cmake -S "$src" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "${host_qt[@]}" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_tabletevent=OFF >"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
  cmake --build "$work" --parallel "$jobs" >>"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
  cmake --install "$work" >>"$work.log" 2>&1
}

# A CMake project of Qt's (or one built on it): configured against the part it is built on
# (the toolchain file searches only there and in MinGW's own folder), built, installed into
# $prefix. Extra arguments go to the configure step.
cmake_part() {
  local search=${deps[0]:-}
  VESK_WINDOWS_PREFIX=$search cmake -S "$src" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$search" -DCMAKE_INSTALL_PREFIX="$prefix" \
    "$@" >"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
  cmake --build "$work" --parallel "$jobs" >>"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
  cmake --install "$work" --prefix "$prefix" >>"$work.log" 2>&1
}

build_qtcharts() {
  cmake_part "${host_qt[@]}" -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
}

# Qt's own dialogs in Croatian: only qtbase_hr is shipped, compiled with the host's lrelease.
build_qttranslations() {
  mkdir -p "$prefix/translations"
  /usr/lib/qt6/bin/lrelease -silent "$src/translations/qtbase_hr.ts" \
    -qm "$prefix/translations/qtbase_hr.qm"
}

# The Windows backend (the Credential Manager) is QtKeychain's default there.
build_qtkeychain() {
  cmake_part -DBUILD_WITH_QT6=ON -DBUILD_TRANSLATIONS=OFF -DBUILD_TEST_APPLICATION=OFF
}

build_googletest() {
  cmake_part -DBUILD_GMOCK=ON -Dgtest_force_shared_crt=ON
}

# An autotools part built out of its tree; arguments go to configure.
autotools_part() {
  mkdir -p "$work"
  (cd "$work" && "$src/configure" --host=x86_64-w64-mingw32 --prefix="$prefix" \
    CC=x86_64-w64-mingw32-gcc-posix "$@") >"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
}

# libcurl alone (no curl program), with TLS from the system's Schannel and its certificate
# store, and nothing Vesk does not use.
build_curl() {
  autotools_part --with-schannel --disable-ldap --without-libpsl --without-zlib \
    --without-brotli --without-zstd --without-nghttp2 --disable-manual --enable-static=no
  local inside
  for inside in lib include; do
    make -C "$work/$inside" -j "$jobs" install >>"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
  done
}

build_chmlib() {
  # A cross build cannot run the probe of malloc(0); MinGW's returns a pointer.
  autotools_part --disable-examples --enable-static --disable-shared \
    ac_cv_func_malloc_0_nonnull=yes ac_cv_func_realloc_0_nonnull=yes
  make -C "$work" -j "$jobs" install >>"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
}
