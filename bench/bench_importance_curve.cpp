// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole Curves-page curve by importance sampling at 10 % relative error, in wall time with a
// thread per core: the page's default range (-5 dB to 15 dB in 1 dB steps) and the range widened
// to 25 dB, where the exact error probabilities reach 1e-12 and below. The points are planned as
// the page plans them (PlanCurve, so PlanCurvePoint) at the Simulation pages' defaults. Warm:
//   core_bench --benchmark_filter='ImportanceCurve/' --benchmark_repetitions=7
//              --benchmark_report_aggregates_only=true
// Cold, each the first curve of a fresh process: bench/run_cold.sh build/bench/core_bench 9
// ImportanceCurveCold
#include "common/core/monte_carlo_run.h"
#include "project_one/core/antipodal_receiver.h"
#include "project_two/core/on_off_receiver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace trelvane {
namespace {

// range(0): 0 for Project #1, 1 for Project #2; range(1): the top of the SNR range in dB.
CurvePlan ImportanceCurve(const benchmark::State& state) {
  CurveOptions options;
  for (int snr = -5; snr <= state.range(1); ++snr) options.SnrDb.push_back(snr);
  options.Method = PointMethod::Importance;
  options.RelativeErrorStop = 0.10;
  options.PulsesPerPoint = 1'000'000;
  if (state.range(0) == 0) {
    return AntipodalReceiver().PlanCurve({.PulseValue = 2, .G1S = 1.225}, options);
  }
  return OnOffReceiver().PlanCurve({.PulseValue = 5, .G1S = 2.5, .P1S = 0.5}, options);
}

void RunCurve(benchmark::State& state) {
  std::uint64_t seed = 1;
  double mostPulses = 0;
  for (auto _ : state) {
    CurvePlan plan = ImportanceCurve(state);
    for (MonteCarloPoint& point : plan.Points) point.Seed = seed++;
    const std::vector<MonteCarloPointResult> results = RunMonteCarloCurve(plan.Points);
    for (std::size_t i = 0; i < results.size(); ++i) {
      const CurvePointEstimate point = plan.Estimators[i](results[i]);
      mostPulses = std::max(mostPulses, static_cast<double>(point.Pulses));
    }
  }
  state.counters["most_pulses_per_point"] = mostPulses;
}

void BM_ImportanceCurve(benchmark::State& state) { RunCurve(state); }
BENCHMARK(BM_ImportanceCurve)
    ->ArgNames({"onoff", "to_db"})
    ->ArgsProduct({{0, 1}, {15, 25}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same, once, as the first curve of a fresh process (bench/run_cold.sh).
void BM_ImportanceCurveCold(benchmark::State& state) { RunCurve(state); }
BENCHMARK(BM_ImportanceCurveCold)
    ->ArgNames({"onoff", "to_db"})
    ->ArgsProduct({{0, 1}, {15, 25}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trelvane
