// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Benchmarks of the two error analyses. Quote medians:
//   core_bench --benchmark_filter='BM_(Antipodal|OnOff)' --benchmark_repetitions=10
//              --benchmark_report_aggregates_only=true
#include "project_one/core/antipodal_analysis.h"
#include "project_two/core/on_off_analysis.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using trelvane::AnalyseAntipodal;
using trelvane::AnalyseOnOff;
using trelvane::AntipodalAnalysis;
using trelvane::OnOffAnalysis;

// Project #1 at its starting inputs: Mean 2, Std 1.41, G1 1.
void BM_AntipodalAnalysis(benchmark::State& state) {
  auto analysis = std::make_unique<AntipodalAnalysis>();
  double mean = 2.0, std = 1.41, g1 = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mean);
    benchmark::DoNotOptimize(std);
    benchmark::DoNotOptimize(g1);
    AnalyseAntipodal(mean, std, g1, *analysis);
    benchmark::DoNotOptimize(analysis->Pe);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AntipodalAnalysis);

// The widest density the callers produce (Std 15): no exponential underflows, the most work.
void BM_AntipodalAnalysisWidest(benchmark::State& state) {
  auto analysis = std::make_unique<AntipodalAnalysis>();
  double mean = 2.37, std = 15.0, g1 = 30.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mean);
    AnalyseAntipodal(mean, std, g1, *analysis);
    benchmark::DoNotOptimize(analysis->Pe);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AntipodalAnalysisWidest);

// Project #2 at its starting inputs: Mean 5, Std 1.41, G1 2.5, P1 = P2 = 0.5.
void BM_OnOffAnalysis(benchmark::State& state) {
  auto analysis = std::make_unique<OnOffAnalysis>();
  double mean = 5.0, std = 1.41, g1 = 2.5, p1 = 0.5, p2 = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mean);
    benchmark::DoNotOptimize(std);
    benchmark::DoNotOptimize(g1);
    AnalyseOnOff(mean, std, g1, p1, p2, *analysis);
    benchmark::DoNotOptimize(analysis->Pe);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OnOffAnalysis);

// The widest densities the callers produce (Std 15) with a Mean off the 0.1 grid.
void BM_OnOffAnalysisWidest(benchmark::State& state) {
  auto analysis = std::make_unique<OnOffAnalysis>();
  double mean = 2.37, std = 15.0, g1 = 30.0, p1 = 0.5, p2 = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mean);
    AnalyseOnOff(mean, std, g1, p1, p2, *analysis);
    benchmark::DoNotOptimize(analysis->Pe);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OnOffAnalysisWidest);

// The 301-threshold F(G1) sweep of Project #1 at the starting Mean and Std.
void BM_AntipodalSweep(benchmark::State& state) {
  auto analysis = std::make_unique<AntipodalAnalysis>();
  for (auto _ : state) {
    double sum = 0.0;
    for (int step = 0; step <= 300; ++step) {
      AnalyseAntipodal(2.0, 1.41, step / 10.0, *analysis);
      sum += analysis->Pe;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_AntipodalSweep)->Unit(benchmark::kMillisecond);

}  // namespace
