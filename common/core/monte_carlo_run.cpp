// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/monte_carlo_run.h"

#include "common/core/vector_state.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace trelvane {

MonteCarloRun::MonteCarloRun(std::vector<MonteCarloPoint> curve, int threads,
                             ProgressCallback onProgress)
    : schedule_(std::move(curve)), onProgress_(std::move(onProgress)) {
  if (threads <= 0) {
    threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  }
  threadCount_ = static_cast<int>(
      std::clamp<std::int64_t>(schedule_.BlockCount(), 1, static_cast<std::int64_t>(threads)));
  MonteCarloWorkers::Shared().Submit(*this);
}

MonteCarloRun::~MonteCarloRun() {
  Cancel();
  MonteCarloWorkers::Shared().Release(*this);
}

void MonteCarloRun::Cancel() { schedule_.Cancel(); }

void MonteCarloRun::Wait() { MonteCarloWorkers::Shared().WaitFinished(*this); }

std::vector<MonteCarloPointResult> MonteCarloRun::FinishedPoints() const {
  const std::size_t count = FinishedPointCount();
  std::vector<MonteCarloPointResult> points;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    points.push_back(Result(i));
  }
  return points;
}

void MonteCarloRun::DecideBlocks() {
  // A worker starts with the vector state of the thread that created it, the user-interface
  // thread in the program, whose libraries may leave the upper AVX halves dirty: the engine's
  // SSE2 code would then run far slower (vector_state.h).
  ClearUpperVectorState();
  while (const auto block = schedule_.Claim()) {
    // A copy, so the decider's engine lives on this thread's stack.
    Xoshiro256PlusPlus engine = block->Engine;
    const MonteCarloCounts counts =
        schedule_.Point(block->Point).DecideBlock(engine, block->FirstPulse, block->PulseCount);
    schedule_.Complete(*block, counts);
    Report(false);
  }
}

void MonteCarloRun::Finished() {
  done_.store(true, std::memory_order_release);
  Report(true);
}

void MonteCarloRun::Report(bool done) {
  if (!onProgress_) {
    return;
  }
  const std::lock_guard lock(reportMutex_);
  Progress progress;
  progress.PulsesDone = schedule_.PulsesDone();
  progress.TotalPulses = schedule_.TotalPulses();
  progress.FinishedPoints = schedule_.FinishedPointCount();
  progress.Done = done;
  onProgress_(progress);
}

std::vector<MonteCarloPointResult> RunMonteCarloCurve(std::vector<MonteCarloPoint> curve,
                                                      int threads) {
  MonteCarloRun run(std::move(curve), threads);
  run.Wait();
  return run.FinishedPoints();
}

MonteCarloPointResult RunMonteCarloPoint(const MonteCarloPoint& point, int threads) {
  return RunMonteCarloCurve({point}, threads).front();
}

}  // namespace trelvane
