// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a 5,000,000-sample series as CSV ("index","value", every sample in its shortest exact
// form) to a file in the system's temporary folder, through the temporary-file-and-rename
// writer. Quote medians:
//   core_bench --benchmark_filter='BM_CsvWrite5MSamples$' --benchmark_repetitions=5
//              --benchmark_report_aggregates_only=true
#include "common/core/csv_writer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kSamples = 5000000;

// Noise samples as the Simulation page draws them: mean 0, deviation 1.41, all digits used.
std::vector<double> NoiseSamples() {
  std::mt19937_64 engine(20240611);
  std::normal_distribution<double> normal(0.0, 1.41);
  std::vector<double> values(kSamples);
  for (double& value : values) value = normal(engine);
  return values;
}

void BM_CsvWrite5MSamples(benchmark::State& state) {
  const std::vector<double> values = NoiseSamples();
  const std::filesystem::path target =
      std::filesystem::temp_directory_path() / "trelvane-bench-samples.csv";
  std::filesystem::remove(target);  // the first write creates the file, later ones replace it
  trelvane::CsvTable table;
  table.Header = {"Noise index", "Noise value"};
  table.RowCount = values.size();
  table.FillRow = [&values](std::size_t row, trelvane::CsvRow& cells) {
    cells.AddInteger(static_cast<std::int64_t>(row));
    cells.AddNumber(values[row]);
  };
  for (auto _ : state) {
    const trelvane::FileWriteResult result = trelvane::WriteCsvFile(target, table);
    if (!result.Written()) state.SkipWithError(result.Error.c_str());
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(target)) / 1e6;
  state.counters["ns_per_sample"] = benchmark::Counter(
      kSamples, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  std::filesystem::remove(target);
}
BENCHMARK(BM_CsvWrite5MSamples)->Unit(benchmark::kMillisecond);
// The first write of a fresh process, alone: run it by itself (--benchmark_filter=.*/cold), once
// per process, and take the median over several processes.
BENCHMARK(BM_CsvWrite5MSamples)
    ->Name("BM_CsvWrite5MSamples/cold")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
