#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The cold figures of the Simulation pages: each cold benchmark of window_bench (the first "Draw
# Signals" or "Simulate" of a freshly opened window) run alone in a fresh process, RUNS times, and
# the medians of its wall and CPU times; then the peak resident memory of "Draw Signals" followed
# by "Simulate" at 5,000,000 samples, from /usr/bin/time -v, median of RUNS fresh processes.
#
#   bash bench/cold_runs.sh [path/to/window_bench] [RUNS]
set -euo pipefail
bench=${1:-build/bench/window_bench}
runs=${2:-9}
export QT_QPA_PLATFORM=offscreen

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

printf '%-32s %12s %12s %14s\n' benchmark "wall ms" "cpu ms" "cpu ns/sample"
for name in BM_Form1DrawSignalsCold BM_Form2DrawSignalsCold BM_Form1SimulateCold/1 \
            BM_Form1SimulateCold/5 BM_Form2SimulateCold/1 BM_Form2SimulateCold/5; do
  results=$(for _ in $(seq "$runs"); do
    "$bench" --benchmark_filter="^${name}(/iterations:1)?\$" --benchmark_format=csv 2>/dev/null | tail -n 1
  done)
  # CSV: name,iterations,real_time,cpu_time,time_unit,...
  wall=$(cut -d, -f3 <<<"$results" | median)
  cpu=$(cut -d, -f4 <<<"$results" | median)
  printf '%-32s %12.1f %12.1f %14.2f\n' "$name" "$wall" "$cpu" "$(awk -v c="$cpu" 'BEGIN {print c * 1e6 / 5e6}')"
done

printf '\n%-32s %12s\n' benchmark "peak MB"
for name in BM_Form1DrawThenSimulateOnce BM_Form2DrawThenSimulateOnce; do
  peak=$(for _ in $(seq "$runs"); do
    /usr/bin/time -v "$bench" --benchmark_filter="^${name}(/iterations:1)?\$" 2>&1 >/dev/null |
      awk -F: '/Maximum resident set size/ {print $2}'
  done | median)
  printf '%-32s %12.1f\n' "$name" "$(awk -v k="$peak" 'BEGIN {print k * 1024 / 1e6}')"
done
