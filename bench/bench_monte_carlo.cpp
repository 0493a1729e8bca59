// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Monte-Carlo engine speed: decided pulses per second of both receivers on one and on two threads,
// the block kernels alone, and a full default curve (21 points x 1,000,000 pulses) in wall time.
// Samples/Pulse 1 throughout, the settings of the Simulation pages otherwise.
#include "common/core/monte_carlo_run.h"
#include "project_one/core/antipodal_monte_carlo.h"
#include "project_two/core/on_off_monte_carlo.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace trelvane {
namespace {

enum BenchedReceiver : int { kAntipodal, kOnOff };

MonteCarloPoint PointOf(BenchedReceiver receiver, std::int64_t pulses, std::uint64_t seed,
                        double deviation = 1.414) {
  if (receiver == kAntipodal) {
    ReceiverSettings settings{.PulseValue = 2, .StdS = 1.414, .G1S = 1.225};
    settings.StdS = deviation;
    return AntipodalMonteCarloPoint(settings, pulses, 0, seed);
  }
  ReceiverSettings settings{.PulseValue = 5, .StdS = 1.414, .G1S = 2.5, .P1S = 0.5};
  settings.StdS = deviation;
  return OnOffMonteCarloPoint(settings, pulses, 0, seed);
}

// A default curve: 21 points from -5 dB to 15 dB in 1 dB steps, SNR = 20 log10(A / s).
std::vector<MonteCarloPoint> DefaultCurve(BenchedReceiver receiver) {
  const double pulseValue = receiver == kAntipodal ? 2.0 : 5.0;
  std::vector<MonteCarloPoint> curve;
  for (int i = 0; i <= 20; ++i) {
    const double snrDb = -5.0 + i;
    const double deviation = pulseValue / std::pow(10.0, snrDb / 20.0);
    curve.push_back(PointOf(receiver, 1'000'000, 1000 + static_cast<std::uint64_t>(i), deviation));
  }
  return curve;
}

// One block's kernel on the calling thread: the per-core ceiling of the engine.
void BM_MonteCarloKernel(benchmark::State& state) {
  const auto receiver = static_cast<BenchedReceiver>(state.range(0));
  const MonteCarloPoint point = PointOf(receiver, kMonteCarloBlockPulses, 1);
  Xoshiro256PlusPlus engine(Xoshiro256PlusPlus::StateFromSeed(1));
  for (auto _ : state) {
    benchmark::DoNotOptimize(point.DecideBlock(engine, 0, kMonteCarloBlockPulses));
  }
  state.SetItemsProcessed(state.iterations() * kMonteCarloBlockPulses);
}
BENCHMARK(BM_MonteCarloKernel)->ArgName("onoff")->Arg(kAntipodal)->Arg(kOnOff);

// Decided pulses per second of a whole run (threads started and joined inside), one point of
// 16,777,216 pulses (256 blocks), on 1 or 2 threads.
void BM_MonteCarloThroughput(benchmark::State& state) {
  const auto receiver = static_cast<BenchedReceiver>(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  constexpr std::int64_t kPulses = std::int64_t{1} << 24;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunMonteCarloPoint(PointOf(receiver, kPulses, seed++), threads));
  }
  state.SetItemsProcessed(state.iterations() * kPulses);
}
BENCHMARK(BM_MonteCarloThroughput)
    ->ArgNames({"onoff", "threads"})
    ->ArgsProduct({{kAntipodal, kOnOff}, {1, 2}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The full default curve with a thread per core, in wall time.
void BM_DefaultCurve(benchmark::State& state) {
  const auto receiver = static_cast<BenchedReceiver>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunMonteCarloCurve(DefaultCurve(receiver)));
  }
  state.SetItemsProcessed(state.iterations() * 21'000'000);
}
BENCHMARK(BM_DefaultCurve)
    ->ArgName("onoff")
    ->Arg(kAntipodal)
    ->Arg(kOnOff)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same curve once, as the first run of a fresh process (bench/run_cold.sh): thread start-up,
// the first touches of the engine's code, stacks and tables included.
void BM_DefaultCurveCold(benchmark::State& state) {
  const auto receiver = static_cast<BenchedReceiver>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunMonteCarloCurve(DefaultCurve(receiver)));
  }
  state.SetItemsProcessed(state.iterations() * 21'000'000);
}
BENCHMARK(BM_DefaultCurveCold)
    ->ArgName("onoff")
    ->Arg(kAntipodal)
    ->Arg(kOnOff)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trelvane
