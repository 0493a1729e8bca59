// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/monte_carlo_point.h"
#include "common/core/xoshiro256.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace trelvane {

// The bookkeeping of a Monte-Carlo run over a curve, without threads: it hands out the blocks of
// the points in order (point by point, block by block) to whichever thread asks, puts their counts
// together in block order whatever order they come back in, applies each point's error limit, and
// publishes the finished points in point order. Because a block's stream and the place of its
// counts in the sum depend only on its point and index, the results are the same for any number
// of threads and any timing. Blocks of the next point are handed out while the last blocks of a
// point are still running, so no thread waits at a point's end.
//
// Claim, Complete and Cancel may be called from any thread (one mutex). The read-only queries
// below them need no lock: the finished points are written once before their count is released.
class MonteCarloSchedule {
 public:
  // A block to decide: pulses FirstPulse .. FirstPulse + PulseCount - 1 of point Point, drawing
  // from Engine.
  struct Block {
    std::size_t Point = 0;
    std::int64_t Index = 0;
    std::int64_t FirstPulse = 0;
    std::int64_t PulseCount = 0;
    Xoshiro256PlusPlus Engine;
  };

  // Points with no pulses (Pulses <= 0) are finished at once, with zero counts.
  explicit MonteCarloSchedule(std::vector<MonteCarloPoint> points);

  // The next block, or nothing once every block has been handed out or the run is cancelled.
  std::optional<Block> Claim();

  // Records the counts of a claimed block. A block beyond its point's error stop is dropped;
  // after a cancel nothing more is published.
  void Complete(const Block& block, const MonteCarloCounts& counts);

  // Stops handing out blocks; once it returns no further point is published.
  void Cancel();
  bool Cancelled() const { return cancelled_.load(std::memory_order_acquire); }

  const MonteCarloPoint& Point(std::size_t point) const { return points_[point]; }
  std::size_t PointCount() const { return points_.size(); }
  // Blocks over the whole curve (error stops not foreseen).
  std::int64_t BlockCount() const { return blockCount_; }

  // Pulses accounted for over the whole curve: decided in summed blocks, plus the pulses a point's
  // error stop leaves out. It grows to TotalPulses() unless the run is cancelled.
  std::int64_t PulsesDone() const { return pulsesDone_.load(std::memory_order_relaxed); }
  std::int64_t TotalPulses() const { return totalPulses_; }

  // Finished points form a prefix of the curve: points 0 .. FinishedPointCount() - 1.
  std::size_t FinishedPointCount() const { return published_.load(std::memory_order_acquire); }
  // Result of a finished point (point < FinishedPointCount()); it never changes afterwards.
  const MonteCarloPointResult& Result(std::size_t point) const { return results_[point]; }

 private:
  struct PointState {
    Xoshiro256PlusPlus NextEngine;  // the stream of the next block to hand out
    std::int64_t Blocks = 0;
    std::int64_t Claimed = 0;
    std::int64_t Summed = 0;  // blocks 0 .. summed - 1 are in result
    std::int64_t PulsesSummed = 0;
    std::map<std::int64_t, MonteCarloCounts> Waiting;  // completed ahead of the summed prefix
    MonteCarloPointResult Result;
    bool Finished = false;
  };

  void SumWaiting(std::size_t point);
  void Publish();

  const std::vector<MonteCarloPoint> points_;
  std::int64_t blockCount_ = 0;
  std::int64_t totalPulses_ = 0;

  std::mutex mutex_;
  std::vector<PointState> states_;  // guarded by mutex_
  std::size_t cursor_ = 0;          // first point that may still have blocks to hand out

  std::vector<MonteCarloPointResult> results_;  // sized once; written before published_ moves
  std::atomic<std::size_t> published_{0};
  std::atomic<std::int64_t> pulsesDone_{0};
  std::atomic<bool> cancelled_{false};
};

}  // namespace trelvane
