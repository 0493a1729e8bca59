#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the Debian package from a machine that never saw a build to one that never saw the
# program. Makes a fresh Debian 12 root with debootstrap and builds the .deb inside it with the
# README's commands alone (scripts/install-deps.sh, the build, cpack), so a tool that packaging
# needs and only this machine happens to have cannot hide; then installs the package with apt into
# a second fresh root (so what it declares is all that gets pulled in), checks that every library
# the program and Qt's platform plugins link is found and that the system's MIME database took in
# the exercise file type, and starts the installed program offscreen:
# it must still be running its event loop after 5 seconds. Slow and network-bound, so not part of
# scripts/test.sh. Run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export DEBIAN_FRONTEND=noninteractive
started=$SECONDS
step() { printf '\n== %s (%d s)\n' "$1" $((SECONDS - started)); }

# The roots get the Debian 12 archives this machine's apt uses (release, updates, security), as a
# fresh install would.
apt-get update -qq
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 'Release: bookworm' | head -n 1)
if [[ -z $mirror ]]; then
  echo "apt on this machine has no Debian 12 (bookworm) archive to make the roots from" >&2
  exit 1
fi
buildRoot=$(mktemp -d /var/tmp/trelvane-build-root.XXXXXX)
root=$(mktemp -d /var/tmp/trelvane-root.XXXXXX)
# As a real root is, so apt's unprivileged downloader can reach its cache.
chmod 755 "$buildRoot" "$root"
cleanup() {
  for made in "$buildRoot" "$root"; do
    for mounted in "$made/dev/pts" "$made/proc"; do
      if mountpoint -q "$mounted"; then umount "$mounted"; fi
    done
    rm -rf --one-file-system "$made"
  done
}
trap cleanup EXIT
# Gives a root what a chroot needs to run apt and programs in it.
enter() {
  cp /etc/resolv.conf "$1/etc/resolv.conf"
  mount -t proc proc "$1/proc"
  mount -t devpts devpts "$1/dev/pts"
}

step "Making a fresh Debian 12 root in $buildRoot"
debootstrap --variant=minbase bookworm "$buildRoot" "$mirror" >"$buildRoot.debootstrap.log" 2>&1 ||
  { tail -n 30 "$buildRoot.debootstrap.log" >&2; rm -f "$buildRoot.debootstrap.log"; exit 1; }
rm -f "$buildRoot.debootstrap.log"
apt-get indextargets --format 'deb $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
  grep -E ' bookworm(-updates|-security)? ' | sort -u >"$buildRoot/etc/apt/sources.list"
cat "$buildRoot/etc/apt/sources.list"
# The root the package is installed in is the same fresh system, copied before anything is built.
cp -a "$buildRoot/." "$root/"

step "Building the package inside it with the README's commands"
for tool in file dpkg-shlibdeps strip; do
  if chroot "$buildRoot" sh -c "command -v $tool" >/dev/null; then
    echo "the fresh root already has $tool"
  else
    echo "the fresh root has no $tool: scripts/install-deps.sh must bring it"
  fi
done
mkdir "$buildRoot/src"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$buildRoot/src"
enter "$buildRoot"
chroot "$buildRoot" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 sh -ec '
  cd /src
  bash scripts/install-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build --target trelvane trelvane_icons
  cd build && cpack -G DEB'
debs=("$buildRoot"/src/build/trelvane_*.deb)
deb=${debs[0]}
dpkg-deb --field "$deb" Package Version Maintainer Depends
# Listed first, then searched: grep -q would stop reading early and fail the pipe.
contents=$(dpkg-deb --contents "$deb")
if ! grep -q ' ./usr/share/doc/trelvane/copyright$' <<<"$contents"; then
  echo "the package has no /usr/share/doc/trelvane/copyright" >&2
  exit 1
fi

step "Installing $(basename "$deb") with apt into a fresh Debian 12 root in $root"
enter "$root"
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

step "Checking that the system's MIME database knows exercise files"
# No script of ours runs update-mime-database: shared-mime-info, which Qt's core library brings,
# rebuilds the database by a dpkg trigger when a package puts a file in /usr/share/mime/packages.
exerciseGlob='[0-9]*:application/x-trelvane-exercise:\*\.trelvane'
if ! grep -qx "$exerciseGlob" "$root/usr/share/mime/globs2"; then
  echo "after the install, /usr/share/mime/globs2 does not name *.trelvane an exercise" >&2
  exit 1
fi

step "Starting the installed program offscreen for 5 s"
status=0
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root QT_QPA_PLATFORM=offscreen \
  timeout 5 trelvane || status=$?
if ((status != 124)); then
  echo "the installed program ended with status $status within 5 s instead of running on" >&2
  exit 1
fi

step "Done: the package installs on a fresh Debian 12 and its program runs"
