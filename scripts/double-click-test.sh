#!/usr/bin/env bash
# double-click-test.sh [BUILD_DIR]: installs the package made from BUILD_DIR (default build/)
# with apt into a fresh, minimal Debian 12 root, saves a calculation there with vesk-calc,
# and opens it as a file manager's double-click does (xdg-open, under Xvfb): the window must
# come up with the file's name in its caption. Needs root, debootstrap and the Debian mirror;
# the minimal root is the one ../shared/tools/fresh-debian.sh keeps, or made here.
set -euo pipefail
root_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root_dir/build}")
[ "$(id -u)" = 0 ] || { echo "double-click-test: run me as root (chroot and mounts)" >&2; exit 2; }
cache=${XDG_CACHE_HOME:-$HOME/.cache}/fresh-debian
tarball=$cache/bookworm-minbase.tar
if [ ! -f "$tarball" ]; then
  mkdir -p "$cache"
  mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Codename: bookworm' | grep -v security | head -n 1)
  made=$(mktemp -d)
  debootstrap --variant=minbase --include=ca-certificates bookworm "$made" "$mirror" >"$cache/debootstrap.log"
  tar -C "$made" -cf "$tarball" . && rm -rf --one-file-system "$made"
fi
scratch=$(mktemp -d)
root=$scratch/root
mkdir "$root"
tar -C "$root" -xf "$tarball"
cleanup() {
  for p in /proc/[0-9]*; do [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -9 "${p#/proc/}" 2>/dev/null; done
  sleep 1
  for m in dev/pts dev sys proc; do umount "$root/$m" 2>/dev/null || umount -l "$root/$m" 2>/dev/null; done
  if grep -q " $root/" /proc/mounts; then echo "double-click-test: left $root: still mounted" >&2; return; fi
  rm -rf --one-file-system "$scratch"
}
trap cleanup EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log"
cp "$scratch"/package/vesk_*.deb "$root/root/"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
for m in proc sys dev dev/pts; do mount --bind "/$m" "$root/$m"; done

cat >"$root/root/double-click.sh" <<'EOS'
set -eu
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# The package with what it depends on and recommends, as "apt install ./vesk_….deb" does; the
# X server and xdotool only to watch the window come up.
apt-get install -y -qq /root/vesk_*.deb xvfb xauth xdotool >/root/apt.log
echo "installed: $(dpkg-query -W -f '${Package} ${Version}' vesk)"
xdg-mime query filetype /usr/share/doc/vesk/copyright >/dev/null
mkdir -p /root/.config/Vesk
printf '[Startup]\nValuta=kn\n' >/root/.config/Vesk/Vesk.conf
vesk-calc price --service Avisoko --value 1000000 --category III --variant middle \
  --name "Kuća Kovač" --save /root/posao.vesk >/dev/null
echo "type: $(xdg-mime query filetype /root/posao.vesk)"
echo "default: $(xdg-mime query default application/x-vesk)"
xvfb-run -a sh -c '
  xdg-open /root/posao.vesk &
  for i in $(seq 60); do
    if xdotool search --name "posao.vesk" >/dev/null 2>&1; then
      echo "window: $(xdotool search --name "posao.vesk" getwindowname | head -n 1) after $i s"
      exit 0
    fi
    sleep 1
  done
  echo "no window named posao.vesk after 60 s"; exit 1'
EOS
chroot "$root" /bin/bash /root/double-click.sh
