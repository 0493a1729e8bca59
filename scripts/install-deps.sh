#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian 12's packages, whatever the build, the program and the tests need.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  dpkg-dev file binutils  # the Debian package: cpack runs dpkg-shlibdeps, file and strip
  librsvg2-bin desktop-file-utils appstream debootstrap  # icons, install and package checks
  appstream-util  # the install check's second validator of the AppStream metadata
  shared-mime-info  # update-mime-database, for the install check of the exercise file type
  git  # lists our files for the check of their licence lines
  man-db  # renders the manual page in its test, as lintian does
  libtbb-dev  # the thread-library benchmark only
  qt6-base-dev qt6-qpa-plugins qt6-svg-dev libqcustomplot-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libpcg-cpp-dev libboost-dev  # the generator-candidate benchmark only
  clang-format clang-tidy
  ccache  # compiles once per content, across checkouts
  fonts-dejavu-core fonts-liberation2
  locales
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The number tests also run under a C library locale with a decimal comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
