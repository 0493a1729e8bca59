// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the histogram of the decision values costs a "Simulate" run: the one-pass run of both
// projects with and without counting each pulse's value, at 1,000,000 samples, pulse lengths 5
// (the window's default) and 1 (one value per sample, the dearest case per sample).
#include "common/core/decision_histogram.h"
#include "project_one/core/antipodal_detection.h"
#include "project_two/core/on_off_detection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace trelvane {
namespace {

constexpr int kHistogramSamples = 1'000'000;

benchmark::Counter NsPerSample() {
  return benchmark::Counter(kHistogramSamples, benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

// The settings of a project's default run.
template <bool kProjectTwo>
ReceiverSettings DefaultSettings() {
  return {.PulseValue = kProjectTwo ? 5 : 2,
          .MeanS = 0.0,
          .StdS = 1.414,
          .G1S = kProjectTwo ? 2.5 : 1.225,
          .SamplesPerPulse = 1,
          .P1S = 0.5};
}

// The arrays a run fills, kept from one run to the next as the window keeps them.
struct RunArrays {
  SampleArray Signal;
  SampleArray Received;
  DecisionArray Decisions;
  DecisionArray Reconstructed;
};

// One "Simulate" run of kHistogramSamples samples, counting each pulse's value in a fresh histogram
// or not.
template <bool kProjectTwo>
void SimulateOnce(int pulseLength, bool binning, RunArrays& arrays) {
  const ReceiverSettings settings = DefaultSettings<kProjectTwo>();
  const double lower = kProjectTwo ? 0.0 : -settings.PulseValue;
  const double upper = settings.PulseValue;
  std::optional<DecisionHistogram> histogram;
  if (binning) histogram.emplace(HistogramEdgesFor(settings, lower, upper), lower, upper);
  DecisionHistogram* const collector = histogram ? &*histogram : nullptr;
  const TrainArrays train{arrays.Signal, arrays.Received};
  const DecisionArrays decided{arrays.Decisions, arrays.Reconstructed};
  if constexpr (kProjectTwo) {
    benchmark::DoNotOptimize(
        SimulateOnOff(settings, {kHistogramSamples, pulseLength}, train, decided, {}, collector));
  } else {
    benchmark::DoNotOptimize(SimulateAntipodal(settings, {kHistogramSamples, pulseLength}, train,
                                               decided, {}, collector));
  }
  benchmark::DoNotOptimize(histogram);
}

// range(0): pulse length; range(1): 1 to count the values, 0 not to.
template <bool kProjectTwo>
void BM_SimulateBinning(benchmark::State& state) {
  const int pulseLength = static_cast<int>(state.range(0));
  const bool binning = state.range(1) != 0;
  RunArrays arrays;
  for (auto _ : state) SimulateOnce<kProjectTwo>(pulseLength, binning, arrays);
  state.counters["ns_per_sample"] = NsPerSample();
}

// What binning adds, measured in pairs: each iteration times the run without and with a histogram
// back to back (in turns first one, then the other first), so that the machine's drifts in speed
// fall on both; the counter is the median difference per sample. range(0): pulse length.
template <bool kProjectTwo>
void BM_BinningAdded(benchmark::State& state) {
  const int pulseLength = static_cast<int>(state.range(0));
  RunArrays arrays;
  // The arrays' first touch counts for neither half of a pair.
  SimulateOnce<kProjectTwo>(pulseLength, false, arrays);
  std::vector<double> added;
  for (auto _ : state) {
    std::array<double, 2> seconds{};
    const bool binningFirst = added.size() % 2 == 1;
    for (const bool binning : {binningFirst, !binningFirst}) {
      const auto start = std::chrono::steady_clock::now();
      SimulateOnce<kProjectTwo>(pulseLength, binning, arrays);
      seconds[binning ? 1 : 0] =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    added.push_back((seconds[1] - seconds[0]) / kHistogramSamples * 1e9);
  }
  std::sort(added.begin(), added.end());
  state.counters["added_ns_per_sample"] = added.empty() ? 0.0 : added[added.size() / 2];
}

// Both pulse lengths, with and without binning.
void PulseAndBinning(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"pulse", "binning"});
  for (const int length : {5, 1}) {
    for (const int binning : {0, 1}) bench->Args({length, binning});
  }
}

void Cases(benchmark::internal::Benchmark* bench) {
  PulseAndBinning(bench);
  bench->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
}

// A user's first "Simulate" in a fresh process, for bench/run_cold.sh: one run, arrays and table
// untouched before.
void ColdCases(benchmark::internal::Benchmark* bench) {
  PulseAndBinning(bench);
  bench->Iterations(1)->Unit(benchmark::kMillisecond);
}

// The pairs of BM_BinningAdded at both pulse lengths; run with --benchmark_min_time=3 or so for
// a median of a hundred pairs and more.
void AddedCases(benchmark::internal::Benchmark* bench) {
  bench->ArgName("pulse")->Arg(5)->Arg(1)->Unit(benchmark::kMillisecond);
}

// Counting alone: a block-sized run of values around the two levels of the on-off default, drawn
// once, counted per iteration; per value.
void BM_AddBlock(benchmark::State& state) {
  const ReceiverSettings settings{.PulseValue = 5, .StdS = 1.414, .G1S = 2.5};
  constexpr int kValues = 4096;
  std::vector<double> levels(kValues);
  std::vector<double> values(kValues);
  std::uint64_t bits = 12345;
  for (int i = 0; i < kValues; ++i) {
    bits = bits * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto at = static_cast<std::size_t>(i);
    levels[at] = (bits >> 63) != 0 ? 5.0 : 0.0;
    // A sum of uniforms: near enough a normal for where the values land.
    double sum = 0;
    for (int k = 0; k < 4; ++k) sum += static_cast<double>((bits >> (12 * k)) & 0xfff) / 4096.0;
    values[at] = levels[at] + 1.414 * (sum - 2.0) * 1.7;
  }
  DecisionHistogram histogram(HistogramEdgesFor(settings, 0.0, 5.0), 0.0, 5.0);
  for (auto _ : state) {
    histogram.AddBlock(levels.data(), 1, values.data(), 1, kValues);
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_value"] = benchmark::Counter(
      kValues, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_AddBlock)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_SimulateBinning<false>)->Name("BM_SimulateAntipodalBinning")->Apply(Cases);
BENCHMARK(BM_SimulateBinning<true>)->Name("BM_SimulateOnOffBinning")->Apply(Cases);
BENCHMARK(BM_SimulateBinning<false>)->Name("BM_SimulateAntipodalBinningCold")->Apply(ColdCases);
BENCHMARK(BM_SimulateBinning<true>)->Name("BM_SimulateOnOffBinningCold")->Apply(ColdCases);
BENCHMARK(BM_BinningAdded<false>)->Name("BM_AntipodalBinningAdded")->Apply(AddedCases);
BENCHMARK(BM_BinningAdded<true>)->Name("BM_OnOffBinningAdded")->Apply(AddedCases);

}  // namespace
}  // namespace trelvane
