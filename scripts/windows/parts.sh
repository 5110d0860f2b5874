# Sourced by scripts/windows.sh: how each part is built for Windows from Debian's source.
# Each function builds $src in $work and installs into $prefix; ${deps[@]} are the prefixes of
# the parts it is built on.

host_qt=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo)

# The dfsg tarball has no src/3rdparty/wintab, hence no tablet events; the Windows platform plugin
# needs desktop OpenGL (and Qt Charts needs Qt OpenGL), so OpenGL stays on. Qt SQL has the SQLite
# driver alone, on the SQLite built before it (the tarball has none of its own).
build_qtbase() {
  cmake_part "${host_qt[@]}" -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF \
    -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF
}

# A CMake project of Qt's (or one built on it): configured against the part it is built on
# (the toolchain file searches only there and in MinGW's own folder), built, installed into
# $prefix. Extra arguments go to the configure step.
# pkg-config sees those parts only, never this machine's libraries. VESK_TARGETS (default all) and
# VESK_COMPONENTS (default all) narrow what is built and installed.
cmake_part() {
  local search pc=() dep target component
  search=$(IFS=';'; echo "${deps[*]}")
  for dep in "${deps[@]}"; do pc+=("$dep/lib/pkgconfig" "$dep/share/pkgconfig"); done
  VESK_WINDOWS_PREFIX=$search PKG_CONFIG_LIBDIR=$(IFS=':'; echo "${pc[*]:-/nonexistent}") PKG_CONFIG_PATH= \
    cmake -S "$src" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$search" -DCMAKE_INSTALL_PREFIX="$prefix" \
    "$@" >"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
  for target in ${VESK_TARGETS:-all}; do
    cmake --build "$work" --parallel "$jobs" --target "$target" >>"$work.log" 2>&1 ||
      { tail -40 "$work.log" >&2; return 1; }
  done
  if [ -z "${VESK_COMPONENTS:-}" ]; then
    cmake --install "$work" --prefix "$prefix" >>"$work.log" 2>&1
  else
    for component in $VESK_COMPONENTS; do
      cmake --install "$work" --prefix "$prefix" --component "$component" >>"$work.log" 2>&1
    done
  fi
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

# SQLite for Qt SQL's driver, as a static library for Windows (told by the .exe of its programs);
# its build tools run here (BCC, Debian's CROSS_BUILDING).
build_sqlite3() {
  autotools_part --enable-static --disable-shared --disable-tcl --disable-readline \
    --disable-editline config_TARGET_EXEEXT=.exe
  make -C "$work" -j "$jobs" CROSS_BUILDING=yes BCC=gcc BEXE= install >>"$work.log" 2>&1 ||
    { tail -40 "$work.log" >&2; return 1; }
}

# zlib and libjpeg, static, for qpdf.
build_zlib() {
  make -C "$src" -f win32/Makefile.gcc PREFIX=x86_64-w64-mingw32- SHARED_MODE=0 \
    BINARY_PATH="$prefix/bin" INCLUDE_PATH="$prefix/include" LIBRARY_PATH="$prefix/lib" \
    -j "$jobs" install >"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
}

build_libjpeg() {
  cmake_part -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
}

# The library alone (no qpdf program, tests or examples), with its own native crypto.
build_qpdf() {
  VESK_TARGETS=libqpdf VESK_COMPONENTS="lib dev" cmake_part -DBUILD_STATIC_LIBS=OFF \
    -DBUILD_DOC=OFF -DINSTALL_EXAMPLES=OFF -DUSE_IMPLICIT_CRYPTO=OFF -DREQUIRE_CRYPTO_NATIVE=ON
}
