// What the histogram of the decision values costs a "Simulate" run: the one-pass run of both
// projects with and without counting each pulse's value, at 1,000,000 samples, pulse lengths 5
// (the window's default) and 1 (one value per sample, the dearest case per sample).
#include "common/core/decision_histogram.h"
#include "project_one/core/antipodal_detection.h"
#include "project_two/core/on_off_detection.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace trelvane {
namespace {

constexpr int kSamples = 1'000'000;

benchmark::Counter NsPerSample() {
  return benchmark::Counter(
      kSamples, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// range(0): pulse length; range(1): 1 to count the values, 0 not to.
template <bool kProjectTwo>
void BM_SimulateBinning(benchmark::State& state) {
  const int pulseLength = static_cast<int>(state.range(0));
  const bool binning = state.range(1) != 0;
  const ReceiverSettings settings{.PulseValue = kProjectTwo ? 5 : 2,
                                  .MeanS = 0.0,
                                  .StdS = 1.414,
                                  .G1S = kProjectTwo ? 2.5 : 1.225,
                                  .SamplesPerPulse = 1,
                                  .P1S = 0.5};
  const double lower = kProjectTwo ? 0.0 : -settings.PulseValue;
  const double upper = settings.PulseValue;
  SampleArray signal;
  SampleArray received;
  DecisionArray decisions;
  DecisionArray reconstructed;
  for (auto _ : state) {
    std::optional<DecisionHistogram> histogram;
    if (binning) histogram.emplace(HistogramEdgesFor(settings, lower, upper), lower, upper);
    DecisionHistogram* const collector = histogram ? &*histogram : nullptr;
    if constexpr (kProjectTwo) {
      benchmark::DoNotOptimize(SimulateOnOff(settings, {kSamples, pulseLength}, {signal, received},
                                             {decisions, reconstructed}, {}, collector));
    } else {
      benchmark::DoNotOptimize(SimulateAntipodal(settings, {kSamples, pulseLength},
                                                 {signal, received}, {decisions, reconstructed}, {},
                                                 collector));
    }
    benchmark::DoNotOptimize(histogram);
  }
  state.counters["ns_per_sample"] = NsPerSample();
}

void Cases(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"pulse", "binning"});
  for (const int length : {5, 1}) {
    for (const int binning : {0, 1}) bench->Args({length, binning});
  }
  bench->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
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

}  // namespace
}  // namespace trelvane
