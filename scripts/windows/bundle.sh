# Sourced by scripts/windows.sh after the build: the programs in one folder with what they load
# ($bundle), then the installer and the portable zip in dist/windows/.

version=$(sed -n 's/^project(Vesk VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
bundle=$build/bundle/Vesk
rm -rf "$build/bundle"
mkdir -p "$bundle"/{platforms,styles,sqldrivers,translations,fonts}

cp "$build"/{vesk,vesk-calc,vesk-help}.exe "$bundle/"
cp "$build"/{vesk-chart,vesk-ftp,vesk-keychain,vesk-qpdf,vesk-pdf-writer}.dll "$bundle/"
cp "$sysroot/plugins/platforms/qwindows.dll" "$bundle/platforms/"
cp "$sysroot/plugins/styles/qwindowsvistastyle.dll" "$bundle/styles/"
cp "$sysroot/plugins/sqldrivers/qsqlite.dll" "$bundle/sqldrivers/"
cp "$sysroot/translations/qtbase_hr.qm" "$bundle/translations/"
cp "$build"/fonts/*.ttf "$bundle/fonts/"
cp "$root/docs/manual/Vesk.chm" "$bundle/"
# Qt's folders (plugins, translations) are the program's own.
printf '[Paths]\nPrefix = .\nPlugins = .\n' >"$bundle/qt.conf"

# Every library a program or a module imports that comes from the parts or the MinGW runtime,
# and what those import in turn; the system's own are left to Windows.
library_folders=("$sysroot/bin" "$(dirname "${mingw_runtime[0]}")" "$(dirname "${mingw_runtime[2]}")")
imports_of() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}
pending=("$bundle"/*.exe "$bundle"/*.dll "$bundle"/*/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for library in $(imports_of "$file"); do
    [ -e "$bundle/$library" ] && continue
    for folder in "${library_folders[@]}"; do
      found=$(find "$folder" -maxdepth 1 -iname "$library" -print -quit)
      if [ -n "$found" ]; then
        cp "$found" "$bundle/$library"
        pending+=("$bundle/$library")
        break
      fi
    done
  done
done
x86_64-w64-mingw32-strip --strip-unneeded "$bundle"/*.exe "$bundle"/*.dll "$bundle"/*/*.dll

# The installer removes exactly the files it wrote.
{
  (cd "$bundle" && find . -type d | sort | sed -e 's|^\./||' -e '/^\.$/d') |
    while read -r folder; do echo "CreateDirectory \"\$INSTDIR\\${folder//\//\\}\""; done
  (cd "$bundle" && find . -type f | sort | sed 's|^\./||') | while read -r file; do
    echo "File \"/oname=${file//\//\\}\" \"$bundle/$file\""
  done
} >"$build/bundle/install-files.nsh"
{
  (cd "$bundle" && find . -type f | sort | sed 's|^\./||') | while read -r file; do
    echo "Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  (cd "$bundle" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||') | while read -r folder; do
    echo "RMDir \"\$INSTDIR\\${folder//\//\\}\""
  done
} >"$build/bundle/uninstall-files.nsh"

dist=$root/dist/windows
mkdir -p "$dist"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DFILES="$build/bundle" \
  -DOUTFILE="$dist/Vesk-$version-setup.exe" -DICON="$build/src/gui/vesk.ico" \
  "$root/packaging/windows/vesk.nsi"
rm -f "$dist/Vesk-$version-portable.zip"
(cd "$build/bundle" && zip -q -r -X "$dist/Vesk-$version-portable.zip" Vesk)
echo "windows: $dist/Vesk-$version-setup.exe and Vesk-$version-portable.zip" >&2
