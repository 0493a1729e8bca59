// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Showing a run's histogram: the Histogram page handed the histogram of 1,000,000 pulses (its
// drawing, the chi-square test and the chart redrawn at the page's size), shown offscreen.
#include "common/core/decision_histogram.h"
#include "common/core/random_generator.h"
#include "common/ui/active_palette.h"
#include "common/window/histogram_page.h"
#include "project_one/core/antipodal_receiver.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace trelvane {
namespace {

constexpr int kPulses = 1'000'000;

void BM_ShowHistogram(benchmark::State& state) {
  const ReceiverSettings settings{
      .PulseValue = 2, .MeanS = 0, .StdS = 1.414, .G1S = 1.225, .SamplesPerPulse = 1};
  DecisionHistogram histogram(HistogramEdgesFor(settings, -2, 2), -2, 2);
  SetRandomizeSeedForTesting(5);
  Randomize();
  std::vector<double> noise(kPulses);
  FillGauss(noise, settings.MeanS, settings.StdS);
  SetRandomizeSeedForTesting(std::nullopt);
  for (int p = 0; p < kPulses; ++p) {
    const double level = p % 2 == 0 ? 2.0 : -2.0;
    histogram.Add(level, level + noise[static_cast<std::size_t>(p)]);
  }
  const HistogramTheory theory = AntipodalReceiver().ExactHistogram(settings);
  HistogramPage page(666, ActiveChartPalette());
  page.resize(666, 440);
  page.show();
  for (auto _ : state) {
    page.ShowRun(histogram, theory);
    page.HistogramChart->Replot();
  }
}
BENCHMARK(BM_ShowHistogram)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace trelvane
