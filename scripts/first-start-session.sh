# Sourced by the scripts and benchmarks that start the program: temporary settings, program
# and runtime folders, exported, so that the program sees a first start; removed on exit,
# with the display start_display started.
scratch=$(mktemp -d)
server=""
first_start_cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$scratch"
}
trap first_start_cleanup EXIT
mkdir -p "$scratch/config" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export XDG_CONFIG_HOME=$scratch/config VESK_HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime

# An Xvfb display when Xvfb is installed (the X11 platform), else offscreen; names it in
# $platform.
start_display() {
  if command -v Xvfb >/dev/null; then
    local display=:$((RANDOM % 400 + 100))
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    server=$!
    sleep 0.5
    export DISPLAY=$display QT_QPA_PLATFORM=xcb
    platform="X11 (Xvfb)"
  else
    export QT_QPA_PLATFORM=offscreen
    platform="offscreen"
  fi
}
