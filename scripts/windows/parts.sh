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

# SQLite for Qt SQL's driver (which reads the columns' tables), as a static library for Windows (told by the .exe of its programs);
# its build tools run here (BCC, Debian's CROSS_BUILDING).
build_sqlite3() {
  autotools_part --enable-static --disable-shared --disable-tcl --disable-readline \
    --disable-editline config_TARGET_EXEEXT=.exe \
    CFLAGS="-O2 -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_ENABLE_UNLOCK_NOTIFY"
  make -C "$work" -j "$jobs" CROSS_BUILDING=yes BCC=gcc BEXE= install >>"$work.log" 2>&1 ||
    { tail -40 "$work.log" >&2; return 1; }
}

# zlib's own sources compiled into a static library (Debian's tarball has no win32/ makefile).
build_zlib() {
  local file
  mkdir -p "$work" "$prefix/lib" "$prefix/include"
  for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
    inflate inftrees trees uncompr zutil; do
    x86_64-w64-mingw32-gcc-posix -O2 -c "$src/$file.c" -o "$work/$file.o" || return 1
  done
  x86_64-w64-mingw32-ar rcs "$prefix/lib/libz.a" "$work"/*.o
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
}

# libjpeg, static, for qpdf.
build_libjpeg() {
  cmake_part -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
}

# The static library alone (no qpdf program, tests or examples; its DLL's install rule installs
# nothing in a cross build), with its own native crypto.
# qpdf names Windows' advapi32 "Advapi32", which MinGW's file system spells in lower case.
build_qpdf() {
  mkdir -p "$work-libs"
  ln -sf /usr/x86_64-w64-mingw32/lib/libadvapi32.a "$work-libs/libAdvapi32.a"
  # The runtime libraries its Windows install copies, which a cross build does not gather.
  mkdir -p "$work/qpdf/extra-dlls"
  VESK_TARGETS=libqpdf VESK_COMPONENTS="dev Unspecified" cmake_part -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_EXE_LINKER_FLAGS="-L$work-libs" -DCMAKE_SHARED_LINKER_FLAGS="-L$work-libs" \
    -DBUILD_DOC=OFF -DINSTALL_EXAMPLES=OFF -DUSE_IMPLICIT_CRYPTO=OFF -DREQUIRE_CRYPTO_NATIVE=ON
}
