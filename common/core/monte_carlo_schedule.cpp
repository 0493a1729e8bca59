#include "common/core/monte_carlo_schedule.h"

#include <algorithm>
#include <utility>

namespace trelvane {

MonteCarloSchedule::MonteCarloSchedule(std::vector<MonteCarloPoint> points)
    : points_(std::move(points)), states_(points_.size()), results_(points_.size()) {
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const std::int64_t pulses = std::max<std::int64_t>(points_[i].Pulses, 0);
    PointState& state = states_[i];
    state.nextEngine.Seed(Xoshiro256PlusPlus::StateFromSeed(points_[i].Seed));
    state.blocks = (pulses + kMonteCarloBlockPulses - 1) / kMonteCarloBlockPulses;
    state.finished = state.blocks == 0;
    blockCount_ += state.blocks;
    totalPulses_ += pulses;
  }
  Publish();
}

std::optional<MonteCarloSchedule::Block> MonteCarloSchedule::Claim() {
  const std::lock_guard lock(mutex_);
  if (cancelled_.load(std::memory_order_relaxed)) {
    return std::nullopt;
  }
  for (; cursor_ < states_.size(); ++cursor_) {
    PointState& state = states_[cursor_];
    if (state.finished || state.claimed == state.blocks) {
      continue;
    }
    Block block;
    block.Point = cursor_;
    block.Index = state.claimed++;
    block.FirstPulse = block.Index * kMonteCarloBlockPulses;
    block.PulseCount =
        std::min(kMonteCarloBlockPulses,
                 std::max<std::int64_t>(points_[cursor_].Pulses, 0) - block.FirstPulse);
    block.Engine = state.nextEngine;
    // The jump (a microsecond) is made only when another block will take the stream.
    if (state.claimed < state.blocks) {
      state.nextEngine.Jump();
    }
    return block;
  }
  return std::nullopt;
}

void MonteCarloSchedule::Complete(const Block& block, const MonteCarloCounts& counts) {
  const std::lock_guard lock(mutex_);
  PointState& state = states_[block.Point];
  if (state.finished) {
    return;  // decided past the point's error stop
  }
  state.waiting.emplace(block.Index, counts);
  SumWaiting(block.Point);
  if (!cancelled_.load(std::memory_order_relaxed)) {
    Publish();
  }
}

void MonteCarloSchedule::SumWaiting(std::size_t point) {
  PointState& state = states_[point];
  const std::int64_t pulses = std::max<std::int64_t>(points_[point].Pulses, 0);
  const std::int64_t errorLimit = points_[point].ErrorLimit;
  for (auto next = state.waiting.find(state.summed); next != state.waiting.end();
       next = state.waiting.find(state.summed)) {
    state.result.Counts += next->second;
    state.pulsesSummed += next->second.Pulses;
    pulsesDone_.fetch_add(next->second.Pulses, std::memory_order_relaxed);
    state.waiting.erase(next);
    ++state.summed;
    if (errorLimit > 0 && state.result.Counts.Errors >= errorLimit) {
      state.result.StoppedAtErrorLimit = state.summed < state.blocks;
      // The pulses the stop leaves out count as done, so the progress still reaches its total.
      pulsesDone_.fetch_add(pulses - state.pulsesSummed, std::memory_order_relaxed);
      state.waiting.clear();
      state.finished = true;
      return;
    }
  }
  state.finished = state.summed == state.blocks;
}

void MonteCarloSchedule::Publish() {
  std::size_t published = published_.load(std::memory_order_relaxed);
  while (published < states_.size() && states_[published].finished) {
    results_[published] = states_[published].result;
    ++published;
    published_.store(published, std::memory_order_release);
  }
}

void MonteCarloSchedule::Cancel() {
  const std::lock_guard lock(mutex_);
  cancelled_.store(true, std::memory_order_release);
}

}  // namespace trelvane
