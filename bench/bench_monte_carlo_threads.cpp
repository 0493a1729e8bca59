// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which thread library runs the Monte-Carlo engine: the same schedule and block deciders on
// std::jthread - the engine's MonteCarloRun on its persistent workers, and threads started for
// each run - and on oneTBB, in two ways: TBB's arena threads each running the engine's claim loop
// (TBB as a thread pool), and the usual TBB form, a parallel_for over each point's blocks. The TBB
// variants include the one thread that keeps their caller free (TBB's model has the caller join
// the work), as a window would need it. The cold
// variants are meant for a fresh process (bench/run_cold.sh): the first run there pays for thread
// creation and, for TBB, its scheduler's start.
#include "common/core/monte_carlo_run.h"
#include "common/core/monte_carlo_schedule.h"
#include "project_one/core/antipodal_monte_carlo.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>
#include <thread>
#include <utility>
#include <vector>

namespace trelvane {
namespace {

std::vector<MonteCarloPoint> DefaultAntipodalCurve() {
  ReceiverSettings settings{.PulseValue = 2, .StdS = 1.414, .G1S = 1.225};
  std::vector<MonteCarloPoint> curve;
  for (int i = 0; i <= 20; ++i) {
    settings.StdS = settings.PulseValue / std::pow(10.0, (-5.0 + i) / 20.0);
    curve.push_back(
        AntipodalMonteCarloPoint(settings, 1'000'000, 0, 1000 + static_cast<std::uint64_t>(i)));
  }
  return curve;
}

// One arena per thread count for the whole process, as a program would keep one: TBB's workers then
// stay in their pool between runs.
tbb::task_arena& ArenaOf(int threads) {
  static tbb::task_arena one(1);
  static tbb::task_arena two(2);
  return threads == 1 ? one : two;
}

// The engine itself: MonteCarloRun on its persistent std::jthread workers.
std::vector<MonteCarloPointResult> WithJthreads(std::vector<MonteCarloPoint> curve, int threads) {
  return RunMonteCarloCurve(std::move(curve), threads);
}

// The engine's claim loop on TBB's threads: a master thread enters an arena of `threads` slots and
// runs `threads` copies of the loop as tasks; TBB lends its pooled workers for the other slots.
// (A fresh arena per run instead once stalled here for minutes on the loaded machine.)
std::vector<MonteCarloPointResult> WithTbbPool(std::vector<MonteCarloPoint> curve, int threads) {
  MonteCarloSchedule schedule(std::move(curve));
  {
    std::jthread master([&] {
      ArenaOf(threads).execute([&] {
        tbb::task_group group;
        for (int i = 0; i < threads; ++i) {
          group.run([&] {
            while (const auto block = schedule.Claim()) {
              Xoshiro256PlusPlus engine = block->Engine;
              schedule.Complete(*block,
                                schedule.Point(block->Point)
                                    .DecideBlock(engine, block->FirstPulse, block->PulseCount));
            }
          });
        }
        group.wait();
      });
    });
  }
  std::vector<MonteCarloPointResult> results;
  for (std::size_t i = 0; i < schedule.FinishedPointCount(); ++i) {
    results.push_back(schedule.Result(i));
  }
  return results;
}

// The usual TBB form: point after point, a parallel_for over the point's blocks (one block per
// task), each block's stream jumped in advance, the counts summed in block order afterwards.
std::vector<MonteCarloPointResult> WithTbbParallelFor(std::vector<MonteCarloPoint> curve,
                                                      int threads) {
  std::vector<MonteCarloPointResult> results(curve.size());
  std::jthread master([&] {
    ArenaOf(threads).execute([&] {
      for (std::size_t p = 0; p < curve.size(); ++p) {
        const MonteCarloPoint& point = curve[p];
        const std::int64_t blocks =
            (point.Pulses + kMonteCarloBlockPulses - 1) / kMonteCarloBlockPulses;
        std::vector<Xoshiro256PlusPlus> engines;
        Xoshiro256PlusPlus engine(Xoshiro256PlusPlus::StateFromSeed(point.Seed));
        for (std::int64_t k = 0; k < blocks; ++k) {
          engines.push_back(engine);
          engine.Jump();
        }
        std::vector<MonteCarloCounts> counts(static_cast<std::size_t>(blocks));
        tbb::parallel_for(
            tbb::blocked_range<std::int64_t>(0, blocks, 1),
            [&](const tbb::blocked_range<std::int64_t>& range) {
              for (std::int64_t k = range.begin(); k != range.end(); ++k) {
                const std::int64_t first = k * kMonteCarloBlockPulses;
                const auto index = static_cast<std::size_t>(k);
                counts[index] = point.DecideBlock(
                    engines[index], first, std::min(kMonteCarloBlockPulses, point.Pulses - first));
              }
            },
            tbb::simple_partitioner());
        for (const MonteCarloCounts& block : counts) results[p].Counts += block;
      }
    });
  });
  master.join();
  return results;
}

// std::jthread started for each run and joined at its end, each running the claim loop (the
// engine's first design), for comparison with the engine's persistent workers.
std::vector<MonteCarloPointResult> WithJthreadsPerRun(std::vector<MonteCarloPoint> curve,
                                                      int threads) {
  MonteCarloSchedule schedule(std::move(curve));
  {
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i) {
      workers.emplace_back([&] {
        while (const auto block = schedule.Claim()) {
          Xoshiro256PlusPlus engine = block->Engine;
          schedule.Complete(*block, schedule.Point(block->Point)
                                        .DecideBlock(engine, block->FirstPulse, block->PulseCount));
        }
      });
    }
  }
  std::vector<MonteCarloPointResult> results;
  for (std::size_t i = 0; i < schedule.FinishedPointCount(); ++i) {
    results.push_back(schedule.Result(i));
  }
  return results;
}

enum Library : int { kJthread, kTbbPool, kTbbParallelFor, kJthreadPerRun };

std::vector<MonteCarloPointResult> RunWith(Library library, std::vector<MonteCarloPoint> curve,
                                           int threads) {
  switch (library) {
    case kJthread:
      return WithJthreads(std::move(curve), threads);
    case kTbbPool:
      return WithTbbPool(std::move(curve), threads);
    case kTbbParallelFor:
      return WithTbbParallelFor(std::move(curve), threads);
    case kJthreadPerRun:
      return WithJthreadsPerRun(std::move(curve), threads);
  }
  return {};
}

std::vector<MonteCarloPointResult> RunWith(Library library, int threads) {
  return RunWith(library, DefaultAntipodalCurve(), threads);
}

// Warm: the default antipodal curve (21 x 1,000,000 pulses), wall time, repeated in one process.
void BM_ThreadLibraryDefaultCurve(benchmark::State& state) {
  const auto library = static_cast<Library>(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  std::int64_t errors = 0;
  for (auto _ : state) {
    for (const MonteCarloPointResult& point : RunWith(library, threads)) {
      errors += point.Counts.Errors;
    }
  }
  benchmark::DoNotOptimize(errors);
  state.SetItemsProcessed(state.iterations() * 21'000'000);
}
BENCHMARK(BM_ThreadLibraryDefaultCurve)
    ->ArgNames({"library", "threads"})
    ->ArgsProduct({{kJthread, kTbbPool, kTbbParallelFor}, {1, 2}})
    ->Args({kJthreadPerRun, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Cold: one run only; meaningful as the first benchmark of a fresh process.
void BM_ThreadLibraryDefaultCurveCold(benchmark::State& state) {
  const auto library = static_cast<Library>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunWith(library, 2));
  }
  state.SetItemsProcessed(state.iterations() * 21'000'000);
}
BENCHMARK(BM_ThreadLibraryDefaultCurveCold)
    ->ArgName("library")
    ->Arg(kJthread)
    ->Arg(kTbbPool)
    ->Arg(kTbbParallelFor)
    ->Arg(kJthreadPerRun)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Start-up alone: a curve of one 1-pulse point, so the run is nothing but starting the threads (or
// entering TBB's arena) and ending them.
void BM_ThreadLibraryStartUp(benchmark::State& state) {
  const auto library = static_cast<Library>(state.range(0));
  ReceiverSettings settings{.PulseValue = 2, .StdS = 1.414, .G1S = 1.225};
  for (auto _ : state) {
    std::vector<MonteCarloPoint> curve{AntipodalMonteCarloPoint(settings, 2, 0, 1),
                                       AntipodalMonteCarloPoint(settings, 2, 0, 2)};
    benchmark::DoNotOptimize(RunWith(library, std::move(curve), 2));
  }
}
BENCHMARK(BM_ThreadLibraryStartUp)
    ->ArgName("library")
    ->Arg(kJthread)
    ->Arg(kTbbPool)
    ->Arg(kTbbParallelFor)
    ->Arg(kJthreadPerRun)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trelvane
