// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Simulation speed: the program's generator and whole "Simulate" runs (generation + decisions)
// of both projects.
#include "common/core/random_generator.h"
#include "common/core/xoshiro256.h"
#include "common/core/ziggurat_normal.h"
#include "project_one/core/antipodal_detection.h"
#include "project_one/core/antipodal_signals.h"
#include "project_two/core/on_off_detection.h"
#include "project_two/core/on_off_signals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace trelvane {
namespace {

// Times the shared random generator and complete simulation runs of both receivers, and reports
// each as a rate or a cost per item. The small benchmarks compare filling a block of 4096 values
// with drawing one value per call. The large ones send a train of 5,000,000 samples through
// generation and then decision, as separate calls or in one pass, with the same arrays reused from
// iteration to iteration. No benchmark here asks for wall time, so the rates rest on the CPU time
// of the benchmark's thread.
constexpr int kBlock = 4096;

// Nanoseconds per processed item, read directly from the report.
benchmark::Counter NsPerItem(std::int64_t itemsPerIteration) {
  // The rate flag multiplies the items by the iteration count and divides by the elapsed seconds;
  // kInvert then takes the reciprocal, which gives seconds per item. With 4096 items, 1000
  // iterations in 8.192 ms make 5e8 items per second, inverted 2e-9 s, which the console prints as
  // 2n.
  return benchmark::Counter(
      static_cast<double>(itemsPerIteration),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The program's bulk path (xoshiro256++ and own ziggurat on the shared state).
void BM_FillGauss(benchmark::State& state) {
  // Set before Randomize, so that the fills start from a fixed seed.
  SetRandomizeSeedForTesting(1);
  Randomize();
  std::vector<double> out(kBlock);
  for (auto _ : state) {
    FillGauss(out, 0.0, 1.414);
    // Handing out the pointer and then clobbering memory makes the compiler treat the block as
    // read, so the fill cannot be dropped as dead stores.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  // The fixed seed outlives this function unless withdrawn, and would otherwise still be set for
  // the benchmarks that follow in the same process.
  SetRandomizeSeedForTesting(std::nullopt);
  state.SetItemsProcessed(state.iterations() * kBlock);
  state.counters["ns_per_deviate"] = NsPerItem(kBlock);
}
BENCHMARK(BM_FillGauss);

// One call at a time, as a resend draws it.
void BM_RandomGauss(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(RandomGauss(0.0, 1.414));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomGauss);

// One call at a time, as an on-off pulse draws it (range 312 for a prior of 0.32).
void BM_RandomInt(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(RandomInt(312));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomInt);

// The block counterpart of BM_RandomInt with the same range, so their items per second compare
// directly: one item is one drawn integer in both.
void BM_FillRandomInt(benchmark::State& state) {
  std::vector<int> out(kBlock);
  for (auto _ : state) {
    FillRandomInt(out, 312);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_FillRandomInt);

// A whole "Simulate" run at the largest size: 5,000,000 samples, pulse length 5, the window's
// defaults otherwise. The vectors live across iterations, as the window's fields do. Three ways
// to run it, all with the same results: generation keeping the noise then detection (kTwoStep),
// generation without keeping the noise then detection (kNoiseNotKept), and the one-pass
// SimulateAntipodal / SimulateOnOff (kOnePass).
constexpr int kSamples = 5'000'000;
// 5,000,000 samples in pulses of 5 make 1,000,000 pulses per run.
constexpr int kPulseLength = 5;

// Unscoped with an int base, so that the enumerators convert to benchmark arguments and back with
// a cast. Their values appear in the report's names as kind:0 to kind:2, so reordering them
// changes what those names mean.
enum RunKind : int { kTwoStep, kNoiseNotKept, kOnePass };

void SetSimulateCounters(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kSamples);
  state.counters["ns_per_sample"] = NsPerItem(kSamples);
}

// The arrays start empty, so the first iteration also pays for growing them; later ones reuse the
// storage.
void BM_SimulateAntipodal(benchmark::State& state) {
  const int samplesPerPulse = static_cast<int>(state.range(0));
  const auto kind = static_cast<RunKind>(state.range(1));
  SampleArray signal;
  SampleArray received;
  SampleArray noise;
  DecisionArray decisions;
  DecisionArray reconstructed;
  int lastPercent = 0;
  // Storing the percentage gives the callback a little real work, and reading lastPercent after
  // the loop keeps those stores alive.
  const ProgressCallback progress = [&](int percent) { lastPercent = percent; };
  for (auto _ : state) {
    AntipodalOutcome outcome;
    if (kind == kOnePass) {
      outcome = SimulateAntipodal({.PulseValue = 2,
                                   .MeanS = 0.0,
                                   .StdS = 1.414,
                                   .G1S = 1.225,
                                   .SamplesPerPulse = samplesPerPulse},
                                  {kSamples, kPulseLength}, {signal, received},
                                  {decisions, reconstructed}, progress);
    } else {
      // Only this kind passes the noise array; in the other two it stays empty, so their runs save
      // the writes to it.
      if (kind == kTwoStep) {
        CreateAntipodalSignals({.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414},
                               {kSamples, kPulseLength}, {signal, received}, noise);
      } else {
        CreateAntipodalSignals({.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414},
                               {kSamples, kPulseLength}, {signal, received});
      }
      // The mean and deviation are needed again here because a resend draws new noise while
      // deciding, and so changes the received train.
      outcome =
          DecideAntipodal({.PulseValue = 2,
                           .MeanS = 0.0,
                           .StdS = 1.414,
                           .G1S = 1.225,
                           .SamplesPerPulse = samplesPerPulse},
                          kPulseLength, {signal, received}, {decisions, reconstructed}, progress);
    }
    benchmark::DoNotOptimize(outcome);
  }
  benchmark::DoNotOptimize(lastPercent);
  SetSimulateCounters(state);
}
// Two values of spp times three kinds give six runs.
BENCHMARK(BM_SimulateAntipodal)
    ->ArgNames({"spp", "kind"})
    ->ArgsProduct({{1, 5}, {kTwoStep, kNoiseNotKept, kOnePass}})
    ->Unit(benchmark::kMillisecond);

void BM_SimulateOnOff(benchmark::State& state) {
  const int samplesPerPulse = static_cast<int>(state.range(0));
  const auto kind = static_cast<RunKind>(state.range(1));
  SampleArray signal;
  SampleArray received;
  SampleArray noise;
  DecisionArray decisions;
  DecisionArray reconstructed;
  int lastPercent = 0;
  const ProgressCallback progress = [&](int percent) { lastPercent = percent; };
  for (auto _ : state) {
    OnOffOutcome outcome;
    // The one-pass call returns the whole outcome, while the other kinds assemble it from two
    // calls: Counts from generation, Result from the decision.
    if (kind == kOnePass) {
      outcome = SimulateOnOff({.PulseValue = 5,
                               .MeanS = 0.0,
                               .StdS = 1.414,
                               .G1S = 2.5,
                               .SamplesPerPulse = samplesPerPulse,
                               .P1S = 0.5},
                              {kSamples, kPulseLength}, {signal, received},
                              {decisions, reconstructed}, progress);
    } else {
      if (kind == kTwoStep) {
        outcome.Counts =
            CreateOnOffSignals({.PulseValue = 5, .MeanS = 0.0, .StdS = 1.414, .P1S = 0.5},
                               {kSamples, kPulseLength}, {signal, received}, noise);
      } else {
        outcome.Counts =
            CreateOnOffSignals({.PulseValue = 5, .MeanS = 0.0, .StdS = 1.414, .P1S = 0.5},
                               {kSamples, kPulseLength}, {signal, received});
      }
      // Unlike the antipodal decision, this one is given no noise settings.
      outcome.Result =
          DecideOnOff({.PulseValue = 5, .G1S = 2.5, .SamplesPerPulse = samplesPerPulse},
                      kPulseLength, {signal, received}, {decisions, reconstructed}, progress);
    }
    benchmark::DoNotOptimize(outcome);
  }
  benchmark::DoNotOptimize(lastPercent);
  SetSimulateCounters(state);
}
BENCHMARK(BM_SimulateOnOff)
    ->ArgNames({"spp", "kind"})
    ->ArgsProduct({{1, 5}, {kTwoStep, kNoiseNotKept, kOnePass}})
    ->Unit(benchmark::kMillisecond);

// The two halves of a run separately, to see where the time goes.
void BM_GenerateAntipodal(benchmark::State& state) {
  SampleArray signal;
  SampleArray received;
  SampleArray noise;
  for (auto _ : state) {
    CreateAntipodalSignals({.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414}, {kSamples, kPulseLength},
                           {signal, received}, noise);
    benchmark::DoNotOptimize(received.data());
  }
  state.SetItemsProcessed(state.iterations() * kSamples);
  state.counters["ns_per_sample"] = NsPerItem(kSamples);
}
BENCHMARK(BM_GenerateAntipodal)->Unit(benchmark::kMillisecond);

// Generates the train once, untimed, and then times the decision alone.
void BM_DecideAntipodal(benchmark::State& state) {
  const int samplesPerPulse = static_cast<int>(state.range(0));
  SampleArray signal;
  SampleArray received;
  SampleArray noise;
  CreateAntipodalSignals({.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414}, {kSamples, kPulseLength},
                         {signal, received}, noise);
  DecisionArray decisions;
  DecisionArray reconstructed;
  for (auto _ : state) {
    // Resends rewrite first samples; start every iteration from the same train.
    state.PauseTiming();
    // Rebuilds received as signal plus the kept noise, which is why this benchmark needs the noise
    // array. The copy relies on received already having the length of signal.
    std::copy(signal.begin(), signal.end(), received.begin());
    for (std::size_t i = 0; i < received.size(); ++i) {
      received[i] += noise[i];
    }
    state.ResumeTiming();
    // Passes an empty callback, so progress reporting as in the whole runs is left out of this
    // figure.
    const AntipodalOutcome outcome = DecideAntipodal(
        {.PulseValue = 2,
         .MeanS = 0.0,
         .StdS = 1.414,
         .G1S = 1.225,
         .SamplesPerPulse = samplesPerPulse},
        kPulseLength, {signal, received}, {decisions, reconstructed}, ProgressCallback());
    benchmark::DoNotOptimize(outcome);
  }
  state.SetItemsProcessed(state.iterations() * kSamples);
  state.counters["ns_per_sample"] = NsPerItem(kSamples);
}
BENCHMARK(BM_DecideAntipodal)->ArgName("spp")->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trelvane
