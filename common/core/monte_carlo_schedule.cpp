// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/monte_carlo_schedule.h"

#include <algorithm>
#include <utility>

namespace trelvane {

// Deals out the blocks of a curve and folds their counts back together in index order, with Claim,
// Complete and Cancel serialised by one mutex. Claim walks a cursor over the points and advances
// each point's stream by one jump per block. Complete parks the counts, SumWaiting adds those that
// continue the summed prefix and decides when the point is finished, and Publish copies finished
// points out for readers without the lock. The constructor can size states_ and results_ from
// points_ because points_ is declared, and so initialised, first.
MonteCarloSchedule::MonteCarloSchedule(std::vector<MonteCarloPoint> points)
    : points_(std::move(points)), states_(points_.size()), results_(points_.size()) {
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const std::int64_t pulses = std::max<std::int64_t>(points_[i].Pulses, 0);
    PointState& state = states_[i];
    state.NextEngine.Seed(Xoshiro256PlusPlus::StateFromSeed(points_[i].Seed));
    // Rounds up: 1,000,000 pulses give 16 blocks of 65,536, and 0 pulses give none.
    state.Blocks = (pulses + kMonteCarloBlockPulses - 1) / kMonteCarloBlockPulses;
    state.Finished = state.Blocks == 0;
    blockCount_ += state.Blocks;
    totalPulses_ += pulses;
  }
  // Empty points at the front of the curve have no block whose completion could publish them.
  Publish();
}

std::optional<MonteCarloSchedule::Block> MonteCarloSchedule::Claim() {
  const std::lock_guard lock(mutex_);
  if (cancelled_.load(std::memory_order_relaxed)) {
    return std::nullopt;
  }
  for (; cursor_ < states_.size(); ++cursor_) {
    PointState& state = states_[cursor_];
    // An error stop can finish a point while it still has unclaimed blocks.
    if (state.Finished || state.Claimed == state.Blocks) {
      continue;
    }
    Block block;
    block.Point = cursor_;
    block.Index = state.Claimed++;
    block.FirstPulse = block.Index * kMonteCarloBlockPulses;
    // For 1,000,000 pulses, block 15 starts at 983,040 and gets the remaining 16,960.
    block.PulseCount =
        std::min(kMonteCarloBlockPulses,
                 std::max<std::int64_t>(points_[cursor_].Pulses, 0) - block.FirstPulse);
    block.Engine = state.NextEngine;
    // The jump (a microsecond) is made only when another block will take the stream.
    if (state.Claimed < state.Blocks) {
      state.NextEngine.Jump();
    }
    return block;
  }
  return std::nullopt;
}

void MonteCarloSchedule::Complete(const Block& block, const MonteCarloCounts& counts) {
  const std::lock_guard lock(mutex_);
  PointState& state = states_[block.Point];
  if (state.Finished) {
    return;  // decided past the point's error stop
  }
  state.Waiting.emplace(block.Index, counts);
  SumWaiting(block.Point);
  // Checked under the mutex Cancel takes, so no point is published after Cancel returns.
  if (!cancelled_.load(std::memory_order_relaxed)) {
    Publish();
  }
}

void MonteCarloSchedule::SumWaiting(std::size_t point) {
  PointState& state = states_[point];
  const std::int64_t pulses = std::max<std::int64_t>(points_[point].Pulses, 0);
  const std::int64_t errorLimit = points_[point].ErrorLimit;
  // With Summed at 2, blocks 3 and 4 wait until block 2 arrives; then all three are added.
  for (auto next = state.Waiting.find(state.Summed); next != state.Waiting.end();
       next = state.Waiting.find(state.Summed)) {
    state.Result.Counts += next->second;
    state.PulsesSummed += next->second.Pulses;
    pulsesDone_.fetch_add(next->second.Pulses, std::memory_order_relaxed);
    state.Waiting.erase(next);
    ++state.Summed;
    if (errorLimit > 0 && state.Result.Counts.Errors >= errorLimit) {
      // A limit reached on the last block leaves nothing out, so it is no early stop.
      state.Result.StoppedAtErrorLimit = state.Summed < state.Blocks;
      // The pulses the stop leaves out count as done, so the progress still reaches its total.
      pulsesDone_.fetch_add(pulses - state.PulsesSummed, std::memory_order_relaxed);
      state.Waiting.clear();
      state.Finished = true;
      return;
    }
  }
  state.Finished = state.Summed == state.Blocks;
}

void MonteCarloSchedule::Publish() {
  std::size_t published = published_.load(std::memory_order_relaxed);
  // A point finished ahead of an earlier one is held back until that one finishes.
  while (published < states_.size() && states_[published].Finished) {
    results_[published] = states_[published].Result;
    ++published;
    published_.store(published, std::memory_order_release);
  }
}

void MonteCarloSchedule::Cancel() {
  const std::lock_guard lock(mutex_);
  cancelled_.store(true, std::memory_order_release);
}

}  // namespace trelvane
