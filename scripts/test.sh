#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks that every source keeps the .clang-format layout, then builds
# and runs every test twice: a Release build, then a build under AddressSanitizer, LeakSanitizer
# and UndefinedBehaviorSanitizer. Between the two, the static checks of .clang-tidy run over every
# source of ours. Fails on any failure.
# Work already done is not done again: compiles go through ccache and clang-tidy's clean verdicts
# are kept per file content (scripts/clang_tidy_cached.py), both under the user's cache folder,
# so a run right after another, in this checkout or a fresh clone, rebuilds and re-analyses only
# what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
started=$SECONDS
step() { printf '\n== %s (%d s)\n' "$1" $((SECONDS - started)); }

step "Format"
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror ||
  { echo "Files drift from .clang-format: run clang-format -i on them"; exit 1; }

step "Release build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
step "Release tests"
ctest --test-dir build --output-on-failure -j "$jobs"

step "clang-tidy"
python3 scripts/clang_tidy_cached.py build "$jobs" ||
  { echo "clang-tidy found problems"; exit 1; }

step "Sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRELVANE_SANITIZE=ON -DTRELVANE_BENCHMARKS=OFF
cmake --build build-asan
step "Sanitizer tests"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
