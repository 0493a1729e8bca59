// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/monte_carlo_point.h"
#include "common/core/monte_carlo_schedule.h"
#include "common/core/monte_carlo_workers.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace trelvane {

// A Monte-Carlo run over a curve (a list of points, decided in order) on the program's shared
// worker threads (MonteCarloWorkers), queued by the constructor. A seeded run gives the same
// results on any number of threads (see MonteCarloSchedule). It never touches the program's
// generator.
//
// Threading contract:
// - The owner (typically the user-interface thread) constructs the run and returns to its event
//   loop at once; it then polls PulsesDone() / TotalPulses(), FinishedPointCount() and Result(i)
//   for i < FinishedPointCount(), and Done(). None of these blocks or takes a lock the workers
//   hold for long; they may be called from any thread.
// - Cancel() may be called from any thread, the progress callback included. It does not wait:
//   the workers stop at their next block boundary (at most one block, 2^16 pulses, each, about
//   0.2 ms at one sample per pulse and 15 ms at 100). The points finished before it stay; no
//   point is added after it returns.
// - Wait() blocks until the run has ended; it must not be called from the callback.
// - The destructor cancels the run and waits until no worker touches it any more (at most the
//   blocks in hand): a run may be destroyed at any time by its owner, running or not. The shared
//   workers then sleep until the next run; they end with the program. It must not be destroyed
//   from the callback.
// - The progress callback, when given, runs on a worker thread after each block (serialised: never
//   two at once, with PulsesDone never falling between calls), and once more with Done set when
//   the run has ended. It must be quick and thread-safe; a window would post an event from it.
//   Block deciders run concurrently on the workers (see MonteCarloBlockDecider).
// - Runs share the workers in the order they were constructed: a run constructed while another
//   one still has blocks to hand out starts when workers come free, and a cancel of it before
//   that is Done only then (its destructor, though, does not wait).
class MonteCarloRun final : private MonteCarloJob {
 public:
  struct Progress {
    std::int64_t PulsesDone = 0;
    std::int64_t TotalPulses = 0;
    std::size_t FinishedPoints = 0;
    bool Done = false;  // the run has ended: completed, or cancelled
  };
  using ProgressCallback = std::function<void(const Progress&)>;

  // Works on at most `threads` threads at once (<= 0: one per hardware thread), and never more
  // than the curve has blocks.
  explicit MonteCarloRun(std::vector<MonteCarloPoint> curve, int threads = 0,
                         ProgressCallback onProgress = {});
  ~MonteCarloRun() override;

  MonteCarloRun(const MonteCarloRun&) = delete;
  MonteCarloRun& operator=(const MonteCarloRun&) = delete;

  void Cancel();
  void Wait();

  bool Done() const { return done_.load(std::memory_order_acquire); }
  bool Cancelled() const { return schedule_.Cancelled(); }
  int ThreadCount() const { return threadCount_; }

  // True while the run has not started because a run constructed before it holds the workers.
  bool WaitsBehindAnotherRun() const {
    return MonteCarloWorkers::Shared().WaitsBehindAnother(*this);
  }
  std::int64_t PulsesDone() const { return schedule_.PulsesDone(); }
  std::int64_t TotalPulses() const { return schedule_.TotalPulses(); }
  std::size_t PointCount() const { return schedule_.PointCount(); }
  std::size_t FinishedPointCount() const { return schedule_.FinishedPointCount(); }
  // The result of finished point `point` (< FinishedPointCount()).
  const MonteCarloPointResult& Result(std::size_t point) const { return schedule_.Result(point); }
  // The finished points so far, in order.
  std::vector<MonteCarloPointResult> FinishedPoints() const;

 private:
  void DecideBlocks() override;
  void Finished() override;
  int MaxThreads() const override { return threadCount_; }
  void Report(bool done);

  MonteCarloSchedule schedule_;
  ProgressCallback onProgress_;
  std::mutex reportMutex_;
  int threadCount_ = 0;
  std::atomic<bool> done_{false};
};

// A whole curve on `threads` threads (<= 0: one per hardware thread), blocking the caller until
// every point is decided; the results are in point order.
std::vector<MonteCarloPointResult> RunMonteCarloCurve(std::vector<MonteCarloPoint> curve,
                                                      int threads = 0);

// One point, blocking the caller.
MonteCarloPointResult RunMonteCarloPoint(const MonteCarloPoint& point, int threads = 0);

}  // namespace trelvane
