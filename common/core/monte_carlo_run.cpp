#include "common/core/monte_carlo_run.h"

#include <algorithm>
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
  workersLeft_.store(threadCount_, std::memory_order_relaxed);
  workers_.reserve(static_cast<std::size_t>(threadCount_));
  try {
    for (int i = 0; i < threadCount_; ++i) {
      workers_.emplace_back([this] { Work(); });
    }
  } catch (...) {
    // The threads already started are joined as the members go: stop them first.
    schedule_.Cancel();
    throw;
  }
}

MonteCarloRun::~MonteCarloRun() {
  Cancel();
  workers_.clear();  // joins
}

void MonteCarloRun::Cancel() { schedule_.Cancel(); }

void MonteCarloRun::Wait() {
  for (std::jthread& worker : workers_) {
    if (worker.joinable()) {
      worker.join();
    }
  }
}

std::vector<MonteCarloPointResult> MonteCarloRun::FinishedPoints() const {
  const std::size_t count = FinishedPointCount();
  std::vector<MonteCarloPointResult> points;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    points.push_back(Result(i));
  }
  return points;
}

void MonteCarloRun::Work() {
  while (const auto block = schedule_.Claim()) {
    // A copy, so the decider's engine lives on this thread's stack.
    Xoshiro256PlusPlus engine = block->Engine;
    const MonteCarloCounts counts =
        schedule_.Point(block->Point).DecideBlock(engine, block->FirstPulse, block->PulseCount);
    schedule_.Complete(*block, counts);
    Report(false);
  }
  // The last worker out ends the run.
  if (workersLeft_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    done_.store(true, std::memory_order_release);
    Report(true);
  }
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
