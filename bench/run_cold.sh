#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cold figures: runs each one-iteration "Cold" benchmark of a benchmark program as the only
# benchmark of a fresh process, several times, and prints the median of its wall times (the warm
# figures come from the usual --benchmark_repetitions run instead).
# Usage: bench/run_cold.sh [program, e.g. build/bench/thread_bench] [runs] [filter]
# The filter (a regular expression, default "Cold") picks some of the program's cold benchmarks,
# e.g. "DefaultCurveCold" for the Curves pages of window_bench.
set -euo pipefail
bench=${1:-build/bench/core_bench}
runs=${2:-5}
filter=${3:-Cold}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
names=$("$bench" --benchmark_list_tests --benchmark_filter="$filter" 2>/dev/null)
for name in $names; do
  times=()
  for ((i = 0; i < runs; i++)); do
    # CSV columns: name,iterations,real_time,cpu_time,time_unit,...
    times+=("$("$bench" --benchmark_filter="^${name}\$" --benchmark_format=csv 2>/dev/null |
      awk -F, '$1 ~ /Cold/ {print $3 " " $5}')")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk -v name="$name" -v runs="$runs" \
    '{ t[NR] = $1; unit = $2 } END { printf "%-60s median %.3f %s of %d fresh processes\n", name, t[int((NR + 1) / 2)], unit, runs }'
done
