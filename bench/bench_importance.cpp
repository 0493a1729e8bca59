// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One importance-sampled Curves-page point of each receiver at 10 % relative error, where the
// exact error probability is 1e-9 and 1e-12 (plain Monte-Carlo would need some 1e11 and 1e14
// pulses there). The seed changes from one iteration to the next, so the time is that of a typical
// point, not of one lucky draw. The pulses a point used are reported as a counter. Quote medians:
//   core_bench --benchmark_filter='BM_(Antipodal|OnOff)Importance'
//              --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "project_one/core/antipodal_importance.h"
#include "project_one/core/antipodal_theory.h"
#include "project_two/core/on_off_importance.h"
#include "project_two/core/on_off_theory.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

using namespace trelvane;

// The noise deviation at which `errorOf` (falling as the deviation falls) is `pe`: bisection of
// ln StdS.
template <typename ErrorOf>
ReceiverSettings AtErrorProbability(ReceiverSettings settings, double pe, ErrorOf errorOf) {
  double low = std::log(1e-3);
  double high = std::log(1e3);
  for (int i = 0; i < 200; ++i) {
    settings.StdS = std::exp(0.5 * (low + high));
    (errorOf(settings) < pe ? low : high) = std::log(settings.StdS);
  }
  return settings;
}

// A = 2 with a noise mean, five samples averaged, the zone at +-0.6 (Project #1) and the
// threshold 1.1 with prior 0.1 (Project #2): the settings the coverage tests also use.
ReceiverSettings AntipodalAt(double pe) {
  return AtErrorProbability(
      ReceiverSettings{2, 0.15, 1.0, 0.6, 5}, pe,
      [](const ReceiverSettings& s) { return ExpectedAntipodalRun(s, 2).ErrorRatio; });
}

ReceiverSettings OnOffAt(double pe) {
  return AtErrorProbability(
      ReceiverSettings{2, -0.1, 1.0, 1.1, 5, 0.1}, pe,
      [](const ReceiverSettings& s) { return ExpectedOnOffErrorProbability(s); });
}

double PeOfArg(std::int64_t exponent) { return std::pow(10.0, -static_cast<double>(exponent)); }

void BM_AntipodalImportance(benchmark::State& state) {
  const ReceiverSettings settings = AntipodalAt(PeOfArg(state.range(0)));
  std::uint64_t seed = 1;
  long long pulses = 0;
  for (auto _ : state) {
    const AntipodalImportancePoint point =
        AntipodalImportanceSampling(settings, 0.10, 100000, seed++);
    pulses += point.Error.Pulses;
    benchmark::DoNotOptimize(point);
  }
  state.counters["pulses"] =
      benchmark::Counter(static_cast<double>(pulses), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AntipodalImportance)->Arg(9)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_OnOffImportance(benchmark::State& state) {
  const ReceiverSettings settings = OnOffAt(PeOfArg(state.range(0)));
  std::uint64_t seed = 1;
  long long pulses = 0;
  for (auto _ : state) {
    const ImportancePoint point = OnOffImportanceSampling(settings, 0.10, 100000, seed++);
    pulses += point.Pulses;
    benchmark::DoNotOptimize(point);
  }
  state.counters["pulses"] =
      benchmark::Counter(static_cast<double>(pulses), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OnOffImportance)->Arg(9)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
