// Benchmarks of what the Theory page computes when an input changes: the exact values and the
// best threshold (closed forms), the grid's F(G1) sweep with its lowest point, and all of it
// together, for each project. Quote medians:
//   core_bench --benchmark_filter='BM_(Antipodal|OnOff)(Theory|GridBest|TheoryPage)'
//              --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <optional>

#include "common/core/threshold_sweep.h"
#include "project_one/core/antipodal_analysis.h"
#include "project_one/core/antipodal_theory.h"
#include "project_two/core/on_off_analysis.h"
#include "project_two/core/on_off_theory.h"

namespace {

using namespace trelvane;

// Project #1's inputs: its defaults (Mean 2, Std 1.41, G1 1) and the widest densities (Std 15),
// where no exponential of the grid underflows and the sweep does the most work.
struct AntipodalInputs {
  double mean, std, g1;
};
constexpr AntipodalInputs kAntipodalCases[] = {{2.0, 1.41, 1.0}, {2.37, 15.0, 30.0}};

// Project #2's: its defaults with P1 0.2 (Mean 5, Std 1.41, G1 2.5) and the widest densities.
struct OnOffInputs {
  double mean, std, g1, p1;
};
constexpr OnOffInputs kOnOffCases[] = {{5.0, 1.41, 2.5, 0.2}, {2.37, 15.0, 30.0, 0.5}};

void BM_AntipodalTheory(benchmark::State& state) {
  AntipodalInputs in = kAntipodalCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const AntipodalTheory theory = ExactAntipodal(in.mean, in.std, in.g1);
    const std::optional<ThresholdPe> best = BestAntipodalThreshold(in.mean, in.std);
    benchmark::DoNotOptimize(theory);
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_AntipodalTheory)->Arg(0)->Arg(1);

void BM_AntipodalGridBest(benchmark::State& state) {
  AntipodalInputs in = kAntipodalCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const ThresholdSweep sweep = SweepAntipodal(in.mean, in.std);
    const ThresholdPe lowest = LowestOfSweep(sweep.values, sweep.thresholds);
    benchmark::DoNotOptimize(lowest);
  }
}
BENCHMARK(BM_AntipodalGridBest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AntipodalTheoryPage(benchmark::State& state) {
  AntipodalInputs in = kAntipodalCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const AntipodalTheory theory = ExactAntipodal(in.mean, in.std, in.g1);
    const std::optional<ThresholdPe> best = BestAntipodalThreshold(in.mean, in.std);
    const ThresholdSweep sweep = SweepAntipodal(in.mean, in.std);
    const ThresholdPe lowest = LowestOfSweep(sweep.values, sweep.thresholds);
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
    const OnOffTheory theory = ExactOnOff(in.mean, in.std, in.g1, in.p1, 1 - in.p1);
    const std::optional<ThresholdPe> best = MapOnOffThreshold(in.mean, in.std, in.p1, 1 - in.p1);
    benchmark::DoNotOptimize(theory);
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_OnOffTheory)->Arg(0)->Arg(1);

void BM_OnOffGridBest(benchmark::State& state) {
  OnOffInputs in = kOnOffCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const ThresholdSweep sweep = SweepOnOff(in.mean, in.std, in.p1, 1 - in.p1);
    const ThresholdPe lowest = LowestOfSweep(sweep.values, sweep.thresholds);
    benchmark::DoNotOptimize(lowest);
  }
}
BENCHMARK(BM_OnOffGridBest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OnOffTheoryPage(benchmark::State& state) {
  OnOffInputs in = kOnOffCases[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const OnOffTheory theory = ExactOnOff(in.mean, in.std, in.g1, in.p1, 1 - in.p1);
    const std::optional<ThresholdPe> best = MapOnOffThreshold(in.mean, in.std, in.p1, 1 - in.p1);
    const ThresholdSweep sweep = SweepOnOff(in.mean, in.std, in.p1, 1 - in.p1);
    const ThresholdPe lowest = LowestOfSweep(sweep.values, sweep.thresholds);
    benchmark::DoNotOptimize(theory);
    benchmark::DoNotOptimize(best);
    benchmark::DoNotOptimize(lowest);
  }
}
BENCHMARK(BM_OnOffTheoryPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The expectation of a "Simulate" run, computed once after every run.
void BM_ExpectedRuns(benchmark::State& state) {
  SimulationSettings settings{2, 0.3, 1.41, 1.225, 5};
  for (auto _ : state) {
    benchmark::DoNotOptimize(settings);
    benchmark::DoNotOptimize(ExpectedAntipodalRun(settings, 10000));
    benchmark::DoNotOptimize(ExpectedOnOffErrorRatio(settings, PulseCounts{2000, 8000}));
  }
}
BENCHMARK(BM_ExpectedRuns);

}  // namespace
