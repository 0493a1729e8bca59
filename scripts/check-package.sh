#!/usr/bin/env bash
# Proves the Debian package on a machine that never saw a build: builds the .deb, makes a fresh
# Debian 12 root with debootstrap, installs the package there with apt (so what it declares is all
# that gets pulled in), checks that every library the program and Qt's platform plugins link is
# found, and starts the installed program offscreen: it must still be running its event loop after
# 5 seconds. Slow and network-bound, so not part of scripts/test.sh. Run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export DEBIAN_FRONTEND=noninteractive
started=$SECONDS
step() { printf '\n== %s (%d s)\n' "$1" $((SECONDS - started)); }

step "Building the package"
build=build-package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRELVANE_BENCHMARKS=OFF
cmake --build "$build" --target trelvane trelvane_icons
rm -f "$build"/trelvane_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/trelvane_*.deb)
deb=${debs[0]}
dpkg-deb --field "$deb" Package Version Depends

# The root gets the Debian 12 archives this machine's apt uses (release, updates, security), as a
# fresh install would.
apt-get update -qq
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 'Release: bookworm' | head -n 1)
if [[ -z $mirror ]]; then
  echo "apt on this machine has no Debian 12 (bookworm) archive to make the root from" >&2
  exit 1
fi
root=$(mktemp -d /var/tmp/trelvane-root.XXXXXX)
chmod 755 "$root" # as a real root is, so apt's unprivileged downloader can reach its cache
cleanup() {
  for mounted in "$root/dev/pts" "$root/proc"; do
    if mountpoint -q "$mounted"; then umount "$mounted"; fi
  done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

step "Making a fresh Debian 12 root in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
  { tail -n 30 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
apt-get indextargets --format 'deb $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
  grep -E ' bookworm(-updates|-security)? ' | sort -u >"$root/etc/apt/sources.list"
cat "$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t devpts devpts "$root/dev/pts"

step "Installing $(basename "$deb") with apt"
cp "$deb" "$root/tmp/"
chroot "$root" apt-get update -qq
chroot "$root" apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")"

step "Checking the installed program's libraries"
chroot "$root" sh -c 'dpkg -L trelvane | while read -r path; do [ -f "$path" ] && echo "$path"; done'
libraries=$(chroot "$root" ldd /usr/bin/trelvane)
if grep 'not found' <<<"$libraries"; then
  echo "the program links libraries the package does not bring" >&2
  exit 1
fi
# Qt loads its platform plugins without linking them, so no library dependency names them:
# check they came along and that what they link is there too.
plugins=$(chroot "$root" find /usr/lib -path '*/qt6/plugins/platforms/*' \
  \( -name libqoffscreen.so -o -name libqxcb.so \))
if (($(wc -w <<<"$plugins") != 2)); then
  echo "the offscreen and xcb platform plugins are not both installed: $plugins" >&2
  exit 1
fi
for plugin in $plugins; do
  libraries=$(chroot "$root" ldd "$plugin")
  if grep 'not found' <<<"$libraries"; then
    echo "$plugin links libraries that are not installed" >&2
    exit 1
  fi
done

step "Starting the installed program offscreen for 5 s"
status=0
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root QT_QPA_PLATFORM=offscreen \
  timeout 5 trelvane || status=$?
if ((status != 124)); then
  echo "the installed program ended with status $status within 5 s instead of running on" >&2
  exit 1
fi

step "Done: the package installs on a fresh Debian 12 and its program runs"
