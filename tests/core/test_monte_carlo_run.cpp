// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/monte_carlo_run.h"
#include "project_one/core/antipodal_monte_carlo.h"
#include "project_two/core/on_off_monte_carlo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace trelvane {
namespace {

constexpr std::int64_t kBlock = kMonteCarloBlockPulses;

// A decider whose counts are a known function of its block, recording the stream each block got.
struct RecordingDecider {
  struct Call {
    std::int64_t PulseCount = 0;
    Xoshiro256PlusPlus::State State{};
  };
  std::mutex Mutex;
  std::map<std::pair<std::uint64_t, std::int64_t>, Call> Calls;  // by (seed, firstPulse)
  std::int64_t ErrorsPerBlock = 3;

  MonteCarloPoint Point(std::int64_t pulses, std::uint64_t seed, std::int64_t errorLimit = 0) {
    MonteCarloPoint point;
    point.Pulses = pulses;
    point.Seed = seed;
    point.ErrorLimit = errorLimit;
    point.DecideBlock = [this, seed](Xoshiro256PlusPlus& engine, std::int64_t first,
                                     std::int64_t count) {
      {
        const std::lock_guard lock(Mutex);
        Calls[{seed, first}] = Call{count, engine.CurrentState()};
      }
      MonteCarloCounts counts;
      counts.Pulses = count;
      counts.Errors = ErrorsPerBlock;
      counts.OnPulses = first / kBlock;  // the block index, to see which blocks were summed
      return counts;
    };
    return point;
  }
};

// Block k of a point gets the stream of Jump() applied k times to the seed's state, whatever thread
// decides it; blocks are 2^16 pulses, the last one what remains.
TEST(MonteCarloRunTest, EachBlockDrawsFromItsJumpedStream) {
  for (const int threads : {1, 2, 3}) {
    RecordingDecider decider;
    const std::int64_t pulses = 5 * kBlock + 123;
    const auto results =
        RunMonteCarloCurve({decider.Point(pulses, 11), decider.Point(kBlock, 12)}, threads);
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[0].Counts.Pulses, pulses);
    EXPECT_EQ(results[1].Counts.Pulses, kBlock);
    ASSERT_EQ(decider.Calls.size(), 7U);
    for (const auto& [seed, blocks] : {std::pair{11ULL, 6}, std::pair{12ULL, 1}}) {
      Xoshiro256PlusPlus expected(Xoshiro256PlusPlus::StateFromSeed(seed));
      for (std::int64_t k = 0; k < blocks; ++k) {
        const RecordingDecider::Call& call = decider.Calls.at({seed, k * kBlock});
        EXPECT_EQ(call.State, expected.CurrentState()) << "seed " << seed << " block " << k;
        EXPECT_EQ(call.PulseCount, k == 5 ? 123 : kBlock);
        expected.Jump();
      }
    }
  }
}

std::vector<MonteCarloPoint> MixedCurve(std::int64_t errorLimit) {
  ReceiverSettings antipodal{.PulseValue = 2, .StdS = 1.414, .G1S = 1.225, .SamplesPerPulse = 3};
  ReceiverSettings onOff{.PulseValue = 5, .StdS = 1.414, .G1S = 2.5, .P1S = 0.3};
  std::vector<MonteCarloPoint> curve;
  for (std::uint64_t i = 0; i < 3; ++i) {
    antipodal.StdS = 1.0 + static_cast<double>(i);
    onOff.StdS = 1.5 + static_cast<double>(i);
    curve.push_back(AntipodalMonteCarloPoint(antipodal, 3 * kBlock + 77, errorLimit, 100 + i));
    curve.push_back(OnOffMonteCarloPoint(onOff, 2 * kBlock + 5, errorLimit, 200 + i));
  }
  return curve;
}

// The counts of a seeded curve are the same on 1, 2 and 3 threads, with and without an error stop.
TEST(MonteCarloRunTest, SeededCurveGivesTheSameCountsOnAnyNumberOfThreads) {
  for (const std::int64_t errorLimit : {0, 20'000}) {
    const auto one = RunMonteCarloCurve(MixedCurve(errorLimit), 1);
    ASSERT_EQ(one.size(), 6U);
    bool anyStopped = false;
    for (const auto& point : one) anyStopped |= point.StoppedAtErrorLimit;
    EXPECT_EQ(anyStopped, errorLimit > 0);  // the stop is really exercised
    for (const int threads : {2, 3}) {
      const auto many = RunMonteCarloCurve(MixedCurve(errorLimit), threads);
      ASSERT_EQ(many.size(), one.size());
      for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(many[i].Counts, one[i].Counts) << "point " << i << ", " << threads << " threads";
        EXPECT_EQ(many[i].StoppedAtErrorLimit, one[i].StoppedAtErrorLimit);
      }
    }
  }
}

// The error stop ends a point at the first block boundary, in block order, where its errors reach
// the limit; the blocks after it are not in the counts, and the progress still reaches the total.
TEST(MonteCarloRunTest, ErrorLimitStopsAtTheFirstBlockBoundaryReachingIt) {
  struct Case {
    std::int64_t Limit;
    std::int64_t BlocksKept;
    bool Stopped;
  };
  // 3 errors per block over 6 blocks.
  for (const Case& c : {Case{10, 4, true}, Case{9, 3, true}, Case{1, 1, true}, Case{18, 6, false},
                        Case{19, 6, false}, Case{0, 6, false}}) {
    for (const int threads : {1, 2, 3}) {
      RecordingDecider decider;
      MonteCarloRun run({decider.Point(6 * kBlock, 5, c.Limit), decider.Point(kBlock, 6)}, threads);
      run.Wait();
      ASSERT_EQ(run.FinishedPointCount(), 2U);
      const MonteCarloPointResult& result = run.Result(0);
      EXPECT_EQ(result.Counts.Pulses, c.BlocksKept * kBlock) << "limit " << c.Limit;
      EXPECT_EQ(result.Counts.Errors, 3 * c.BlocksKept);
      // The sum of the block indexes 0 .. blocksKept - 1: exactly the first blocks were kept.
      EXPECT_EQ(result.Counts.OnPulses, c.BlocksKept * (c.BlocksKept - 1) / 2);
      EXPECT_EQ(result.StoppedAtErrorLimit, c.Stopped);
      EXPECT_EQ(run.Result(1).Counts.Pulses, kBlock);
      EXPECT_EQ(run.PulsesDone(), run.TotalPulses());
      EXPECT_EQ(run.TotalPulses(), 7 * kBlock);
    }
  }
}

TEST(MonteCarloRunTest, PointsWithoutPulsesFinishAtOnceAndInOrder) {
  RecordingDecider decider;
  const auto results = RunMonteCarloCurve(
      {decider.Point(0, 1), decider.Point(10, 2), decider.Point(-5, 3), decider.Point(0, 4)}, 2);
  ASSERT_EQ(results.size(), 4U);
  EXPECT_EQ(results[0].Counts, MonteCarloCounts{});
  EXPECT_EQ(results[1].Counts.Pulses, 10);
  EXPECT_EQ(results[2].Counts, MonteCarloCounts{});
  EXPECT_EQ(results[3].Counts, MonteCarloCounts{});
  EXPECT_TRUE(RunMonteCarloCurve({}, 2).empty());
}

// The progress callback never sees the count fall, and its last call says the run is done with
// every pulse accounted for.
TEST(MonteCarloRunTest, ProgressRisesToTheTotalAndEndsWithDone) {
  std::vector<MonteCarloRun::Progress> reports;  // the callback is serialised
  {
    MonteCarloRun run(MixedCurve(0), 2, [&](const MonteCarloRun::Progress& progress) {
      reports.push_back(progress);
    });
    run.Wait();
    EXPECT_TRUE(run.Done());
    EXPECT_FALSE(run.Cancelled());
  }
  ASSERT_FALSE(reports.empty());
  for (std::size_t i = 1; i < reports.size(); ++i) {
    EXPECT_GE(reports[i].PulsesDone, reports[i - 1].PulsesDone);
    EXPECT_GE(reports[i].FinishedPoints, reports[i - 1].FinishedPoints);
    EXPECT_FALSE(reports[i - 1].Done);
  }
  const MonteCarloRun::Progress& last = reports.back();
  EXPECT_TRUE(last.Done);
  EXPECT_EQ(last.PulsesDone, last.TotalPulses);
  EXPECT_EQ(last.TotalPulses, 3 * (3 * kBlock + 77) + 3 * (2 * kBlock + 5));
  EXPECT_EQ(last.FinishedPoints, 6U);
}

// Holds every block back until Open(): a callback that needs the run can then be given it before
// the first block ends. The counts are those of the wrapped deciders.
class Gate {
 public:
  std::vector<MonteCarloPoint> Wrap(std::vector<MonteCarloPoint> curve) {
    for (MonteCarloPoint& point : curve) {
      point.DecideBlock = [this, inner = point.DecideBlock](
                              Xoshiro256PlusPlus& engine, std::int64_t first, std::int64_t count) {
        while (!open_.load()) std::this_thread::yield();
        return inner(engine, first, count);
      };
    }
    return curve;
  }
  void Open() { open_.store(true); }

 private:
  std::atomic<bool> open_{false};
};

// A cancel from the callback on one thread: the run ends with exactly the points finished when it
// was asked, equal to those of a whole run, and claims no block after it.
TEST(MonteCarloRunTest, CancelKeepsTheFinishedPointsAndAddsNoMore) {
  const auto whole = RunMonteCarloCurve(MixedCurve(0), 1);
  Gate gate;
  MonteCarloRun* self = nullptr;
  std::size_t finishedAtCancel = 0;
  int reportsAfterCancel = 0;
  bool cancelled = false;
  MonteCarloRun run(gate.Wrap(MixedCurve(0)), 1, [&](const MonteCarloRun::Progress& progress) {
    if (cancelled) {
      ++reportsAfterCancel;
    } else if (progress.FinishedPoints >= 2) {
      self->Cancel();
      finishedAtCancel = self->FinishedPointCount();
      cancelled = true;
    }
  });
  self = &run;
  gate.Open();
  run.Wait();
  EXPECT_TRUE(run.Done());
  EXPECT_TRUE(run.Cancelled());
  EXPECT_EQ(finishedAtCancel, 2U);
  ASSERT_EQ(run.FinishedPointCount(), 2U);
  EXPECT_LT(run.PulsesDone(), run.TotalPulses());
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(run.Result(i).Counts, whole[i].Counts);
  // Only the final report: the thread claimed no block after the cancel.
  EXPECT_EQ(reportsAfterCancel, 1);
}

// With several threads a cancel lets each thread finish at most the block it holds, and no point is
// published after Cancel() returns.
TEST(MonteCarloRunTest, CancelStopsEveryThreadAfterAtMostOneBlock) {
  constexpr int kThreads = 3;
  std::atomic<bool> cancelRequested{false};
  std::atomic<int> blocksStartedAfterCancel{0};
  RecordingDecider decider;
  std::vector<MonteCarloPoint> curve;
  for (std::uint64_t i = 0; i < 40; ++i) {
    MonteCarloPoint point = decider.Point(8 * kBlock, i);
    // Blocks from point 5 on wait for the cancel, so it surely comes before the run's end.
    point.DecideBlock = [&, inner = point.DecideBlock, i](Xoshiro256PlusPlus& engine,
                                                          std::int64_t first, std::int64_t count) {
      if (cancelRequested.load()) ++blocksStartedAfterCancel;
      while (i >= 5 && !cancelRequested.load()) std::this_thread::yield();
      return inner(engine, first, count);
    };
    curve.push_back(std::move(point));
  }
  Gate gate;
  MonteCarloRun* self = nullptr;
  std::size_t finishedAtCancel = 0;
  MonteCarloRun run(gate.Wrap(std::move(curve)), kThreads,
                    [&](const MonteCarloRun::Progress& progress) {
                      if (progress.FinishedPoints >= 3 && !cancelRequested.load()) {
                        cancelRequested.store(true);
                        self->Cancel();
                        finishedAtCancel = self->FinishedPointCount();
                      }
                    });
  self = &run;
  gate.Open();
  run.Wait();
  ASSERT_TRUE(cancelRequested.load());
  EXPECT_EQ(run.FinishedPointCount(), finishedAtCancel);
  EXPECT_GE(run.FinishedPointCount(), 3U);
  EXPECT_LE(run.FinishedPointCount(), 5U);
  // Another thread may have claimed its block between the flag and the cancel: one per thread.
  EXPECT_LE(blocksStartedAfterCancel.load(), kThreads);
}

// Destroying a run while it works cancels and joins it; the points already published stay valid
// until then.
TEST(MonteCarloRunTest, DestroyingARunningRunStopsIt) {
  ReceiverSettings settings{.PulseValue = 2, .StdS = 1.414, .G1S = 1.225};
  for (const int threads : {1, 2}) {
    std::vector<MonteCarloPoint> curve;
    for (std::uint64_t i = 0; i < 21; ++i) {
      curve.push_back(AntipodalMonteCarloPoint(settings, 1'000'000, 0, i));
    }
    auto run = std::make_unique<MonteCarloRun>(std::move(curve), threads);
    while (run->PulsesDone() == 0) std::this_thread::yield();
    run.reset();  // must neither hang nor leave a thread touching freed memory
  }
}

// Runs share the program's workers in the order they were started: a run queued behind a busy one
// waits, gets its own results when the workers come free, and one destroyed before any worker
// reached it goes at once without ever being decided.
TEST(MonteCarloRunTest, RunsQueueForTheSharedWorkers) {
  constexpr int kThreads = 8;
  std::atomic<int> entered{0};
  std::atomic<bool> open{false};
  std::vector<MonteCarloPoint> busyCurve = MixedCurve(0);
  for (MonteCarloPoint& point : busyCurve) {
    point.DecideBlock = [&, inner = point.DecideBlock](Xoshiro256PlusPlus& engine,
                                                       std::int64_t first, std::int64_t count) {
      ++entered;
      while (!open.load()) std::this_thread::yield();
      return inner(engine, first, count);
    };
  }
  MonteCarloRun busy(std::move(busyCurve), kThreads);
  // Every worker the program has (kThreads, as no test asks for more) now holds a block of it.
  while (entered.load() < kThreads) std::this_thread::yield();

  std::atomic<int> droppedDecided{0};
  RecordingDecider decider;
  MonteCarloPoint dropped = decider.Point(3 * kBlock, 1);
  dropped.DecideBlock = [&](Xoshiro256PlusPlus&, std::int64_t, std::int64_t count) {
    ++droppedDecided;
    return MonteCarloCounts{count, 0, 0, 0};
  };
  auto droppedRun = std::make_unique<MonteCarloRun>(std::vector{dropped}, 2);
  MonteCarloRun queued(MixedCurve(0), 2);
  EXPECT_EQ(queued.PulsesDone(), 0);
  // A window shows that its run waits for another one, and the running one that it runs.
  EXPECT_TRUE(queued.WaitsBehindAnotherRun());
  EXPECT_FALSE(busy.WaitsBehindAnotherRun());
  droppedRun.reset();  // returns although every worker is held

  open.store(true);
  busy.Wait();
  queued.Wait();
  EXPECT_FALSE(queued.WaitsBehindAnotherRun());
  EXPECT_EQ(droppedDecided.load(), 0);
  const auto expected = RunMonteCarloCurve(MixedCurve(0), 1);
  ASSERT_EQ(busy.FinishedPointCount(), expected.size());
  ASSERT_EQ(queued.FinishedPointCount(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(busy.Result(i).Counts, expected[i].Counts);
    EXPECT_EQ(queued.Result(i).Counts, expected[i].Counts);
  }
}

}  // namespace
}  // namespace trelvane
