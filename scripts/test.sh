#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks that every source keeps the .clang-format layout, then builds
# and runs every test twice: a Release build, then a build under AddressSanitizer, LeakSanitizer
# and UndefinedBehaviorSanitizer. Between the two, the static checks of .clang-tidy run over every
# source of ours. Fails on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Every source keeps the checked-in .clang-format layout.
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror ||
  { echo "Files drift from .clang-format: run clang-format -i on them"; exit 1; }

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

run-clang-tidy -p build -quiet -j "$jobs" \
  "$(pwd)/(common|project_one|project_two|shell|tests|bench|tools)/.*\.cpp$" > build/clang-tidy.log 2>&1 ||
  { grep -E 'warning:|error:' build/clang-tidy.log; echo "clang-tidy found problems"; exit 1; }

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRELVANE_SANITIZE=ON -DTRELVANE_BENCHMARKS=OFF
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
