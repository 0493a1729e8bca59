// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Benchmarks of what the Theory page computes when an input changes: the exact values and the
// best threshold (closed forms), the grid's F(G1) sweep with its lowest point, and all of it
// together, for each project. Quote medians:
//   core_bench --benchmark_filter='BM_(Antipodal|OnOff)(Theory|GridBest|TheoryPage)'
//              --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "common/core/threshold_sweep.h"
#include "project_one/core/antipodal_analysis.h"
#include "project_one/core/antipodal_theory.h"
#include "project_two/core/on_off_analysis.h"
#include "project_two/core/on_off_theory.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace trelvane;

// Project #1's inputs: its defaults (Mean 2, Std 1.41, G1 1) and the widest densities (Std 15),
// where no exponential of the grid underflows and the sweep does the most work.
struct AntipodalInputs {
  double Mean, Std, G1;
};
constexpr AntipodalInputs kAntipodalCases[] = {{2.0, 1.41, 1.0}, {2.37, 15.0, 30.0}};

// Project #2's: its defaults with P1 0.2 (Mean 5, Std 1.41, G1 2.5) and the widest densities.
struct OnOffInputs {
  double Mean, Std, G1, P1;
};
constexpr OnOffInputs kOnOffCases[] = {{5.0, 1.41, 2.5, 0.2}, {2.37, 15.0, 30.0, 0.5}};

void BM_AntipodalTheory(benchmark::State& state) {
  AntipodalInputs in = kAntipodalCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const AntipodalTheory theory = ExactAntipodal(in.Mean, in.Std, in.G1);
    const std::optional<ThresholdPe> best = BestAntipodalThreshold(in.Mean, in.Std);
    benchmark::DoNotOptimize(theory);
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_AntipodalTheory)->Arg(0)->Arg(1);

void BM_AntipodalGridBest(benchmark::State& state) {
  AntipodalInputs in = kAntipodalCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const ThresholdSweep sweep = SweepAntipodal(in.Mean, in.Std);
    const ThresholdPe lowest = LowestOfSweep(sweep.Values, sweep.Thresholds);
    benchmark::DoNotOptimize(lowest);
  }
}
BENCHMARK(BM_AntipodalGridBest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AntipodalTheoryPage(benchmark::State& state) {
  AntipodalInputs in = kAntipodalCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const AntipodalTheory theory = ExactAntipodal(in.Mean, in.Std, in.G1);
    const std::optional<ThresholdPe> best = BestAntipodalThreshold(in.Mean, in.Std);
    const ThresholdSweep sweep = SweepAntipodal(in.Mean, in.Std);
    const ThresholdPe lowest = LowestOfSweep(sweep.Values, sweep.Thresholds);
    benchmark::DoNotOptimize(theory);
    benchmark::DoNotOptimize(best);
    benchmark::DoNotOptimize(lowest);
  }
}
BENCHMARK(BM_AntipodalTheoryPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OnOffTheory(benchmark::State& state) {
  OnOffInputs in = kOnOffCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const OnOffTheory theory = ExactOnOff(in.Mean, in.Std, in.G1, in.P1, 1 - in.P1);
    const std::optional<ThresholdPe> best = MapOnOffThreshold(in.Mean, in.Std, in.P1, 1 - in.P1);
    benchmark::DoNotOptimize(theory);
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_OnOffTheory)->Arg(0)->Arg(1);

void BM_OnOffGridBest(benchmark::State& state) {
  OnOffInputs in = kOnOffCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const ThresholdSweep sweep = SweepOnOff(in.Mean, in.Std, in.P1, 1 - in.P1);
    const ThresholdPe lowest = LowestOfSweep(sweep.Values, sweep.Thresholds);
    benchmark::DoNotOptimize(lowest);
  }
}
BENCHMARK(BM_OnOffGridBest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OnOffTheoryPage(benchmark::State& state) {
  OnOffInputs in = kOnOffCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const OnOffTheory theory = ExactOnOff(in.Mean, in.Std, in.G1, in.P1, 1 - in.P1);
    const std::optional<ThresholdPe> best = MapOnOffThreshold(in.Mean, in.Std, in.P1, 1 - in.P1);
    const ThresholdSweep sweep = SweepOnOff(in.Mean, in.Std, in.P1, 1 - in.P1);
    const ThresholdPe lowest = LowestOfSweep(sweep.Values, sweep.Thresholds);
    benchmark::DoNotOptimize(theory);
    benchmark::DoNotOptimize(best);
    benchmark::DoNotOptimize(lowest);
  }
}
BENCHMARK(BM_OnOffTheoryPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The expectation of a "Simulate" run, computed once after every run.
void BM_ExpectedRuns(benchmark::State& state) {
  ReceiverSettings settings{2, 0.3, 1.41, 1.225, 5};
  for (auto _ : state) {
    benchmark::DoNotOptimize(settings);
    benchmark::DoNotOptimize(ExpectedAntipodalRun(settings, 10000));
    benchmark::DoNotOptimize(ExpectedOnOffErrorRatio(settings, PulseCounts{2000, 8000}));
  }
}
BENCHMARK(BM_ExpectedRuns);

}  // namespace
