// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exporting the Simulation page's largest chart, 5,000,000 noise samples at the chart's size
// on the page (662 x 112): its data as CSV the way "Save data as CSV..." writes it (without the
// progress dialog), and its picture as PNG, PDF and SVG. Files go to the system's temporary
// folder. Quote medians:
//   window_bench --benchmark_filter=BM_Chart --benchmark_repetitions=5
//                --benchmark_report_aggregates_only=true
#include "common/ui/chart.h"
#include "common/ui/chart_export.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kExportedSamples = 5000000;

std::unique_ptr<trelvane::Chart> NoiseChart() {
  auto chart = std::make_unique<trelvane::Chart>(nullptr);
  chart->resize(662, 112);
  chart->SetTitle(QStringLiteral("Noise"));
  chart->LeftAxis().SetAutomatic(true);
  chart->BottomAxis().SetAutomatic(true);
  std::mt19937_64 engine(20240611);
  std::normal_distribution<double> normal(0.0, 1.41);
  std::vector<double> values(kExportedSamples);
  for (double& value : values) value = normal(engine);
  chart->AddSampleSeries(Qt::red)->AssignSamples(std::move(values));
  return chart;
}

std::filesystem::path Target(const char* extension) {
  return std::filesystem::temp_directory_path() /
         (std::string("trelvane-bench-chart.") + extension);
}

void BM_ChartCsv5MSamples(benchmark::State& state) {
  const auto chart = NoiseChart();
  const std::filesystem::path target = Target("csv");
  for (auto _ : state) {
    const trelvane::FileWriteResult result =
        trelvane::WriteCsvFile(target, trelvane::ChartCsvTable(*chart));
    if (!result.Written()) state.SkipWithError(result.Error.c_str());
  }
  state.counters["ns_per_sample"] =
      benchmark::Counter(kExportedSamples, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
  std::filesystem::remove(target);
}
BENCHMARK(BM_ChartCsv5MSamples)->Unit(benchmark::kMillisecond);

void BM_ChartImage5MSamples(benchmark::State& state, const char* extension) {
  const auto chart = NoiseChart();
  const std::filesystem::path target = Target(extension);
  const QString fileName = QString::fromStdString(target.string());
  for (auto _ : state) {
    const trelvane::FileWriteResult result = trelvane::SaveChartImage(*chart, fileName);
    if (!result.Written()) state.SkipWithError(result.Error.c_str());
  }
  state.counters["KB"] = static_cast<double>(std::filesystem::file_size(target)) / 1e3;
  std::filesystem::remove(target);
}
BENCHMARK_CAPTURE(BM_ChartImage5MSamples, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartImage5MSamples, pdf, "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartImage5MSamples, svg, "svg")->Unit(benchmark::kMillisecond);

}  // namespace
