// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Curves page's run on its own, without a window: the status line it writes, and a run from
// start to end on a page that is hidden and then shown, cancelled, or stopped as a closing window
// stops it. The points decide no pulses: their counts are made up, so every shown ratio is known
// exactly.
#include "common/core/curve_point_estimate.h"
#include "common/core/snr_curve.h"
#include "common/window/curve_run.h"
#include "curves_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace trelvane::testing {
namespace {

CurvePointEstimate Finished(std::int64_t errors, bool stoppedEarly = false) {
  return PlainPointEstimate({{.Pulses = 1000, .Errors = errors}, stoppedEarly}, false);
}

// An importance-sampled point of estimate p and standard error se from `pulses` pulses.
CurvePointEstimate Sampled(double p, double se, std::int64_t pulses, bool targetMet = true) {
  return {.Method = PointMethod::Importance,
          .Pulses = pulses,
          .Error = ImportanceRatio({.Estimate = p,
                                    .StandardError = se,
                                    .Interval = NormalInterval95(p, se),
                                    .Pulses = pulses,
                                    .TargetMet = targetMet}),
          .TargetMet = targetMet};
}

TEST(CurveStatusText, SaysWhereTheRunStandsAndWhatItsPointsLack) {
  struct Case {
    CurveRunPhase Phase;
    std::size_t PointCount;
    std::vector<CurvePointEstimate> Finished;
    std::size_t LeftOut;
    QString Expected;
  };
  const std::vector<Case> cases{
      {CurveRunPhase::NotRun, 0, {}, 0, "Simulated points: -"},
      {CurveRunPhase::NotRun, 0, {}, 5, "Simulated points: -, no threshold at 5 SNRs"},
      {CurveRunPhase::Running, 3, {}, 0, "Running: 0 of 3 points"},
      {CurveRunPhase::Waiting, 21, {}, 0, "Waiting for the run in another window"},
      {CurveRunPhase::Running,
       21,
       {Finished(4), Finished(0)},
       0,
       "Running: 2 of 21 points, 1 without errors (upper bounds)"},
      {CurveRunPhase::Cancelled,
       21,
       {Finished(50, true)},
       0,
       "Cancelled: 1 of 21 points, 1 stopped early"},
      {CurveRunPhase::Completed,
       4,
       {Finished(50, true), Finished(60, true), Finished(0), Finished(7)},
       2,
       "4 points simulated, 2 stopped early, 1 without errors (upper bounds), no threshold at 2 "
       "SNRs"},
      // (1 - p) / (p r^2) plain pulses for each: about 1e8 at 1e-6 and r = 0.1, 1e11 at 1e-9.
      {CurveRunPhase::Completed,
       2,
       {Sampled(1e-6, 1e-7, 700), Sampled(1e-9, 1e-10, 900)},
       0,
       "2 points simulated; 1,600 pulses (plain Monte-Carlo: 1.001e+11)"},
      {CurveRunPhase::Completed,
       2,
       {Sampled(1e-6, 1e-6, 100000, false), Sampled(0, 0, 500)},
       0,
       "2 points simulated, 1 without errors (upper bounds), 1 short of their precision; 100,500 "
       "pulses"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CurveStatusText(c.Phase, c.PointCount, c.Finished, c.LeftOut), c.Expected);
  }
}

// A point whose every block counts blockErrors errors and blockResends resends, after waiting
// `blockTime` as if it decided its pulses.
MonteCarloPoint MadeUpPoint(std::int64_t blocks, std::int64_t blockErrors,
                            std::int64_t blockResends,
                            std::chrono::milliseconds blockTime = std::chrono::milliseconds(0)) {
  MonteCarloPoint point;
  point.Pulses = blocks * kMonteCarloBlockPulses;
  point.DecideBlock = [=](Xoshiro256PlusPlus&, std::int64_t, std::int64_t pulseCount) {
    std::this_thread::sleep_for(blockTime);
    return MonteCarloCounts{
        .Pulses = pulseCount, .Errors = blockErrors, .SendAgainRequests = blockResends};
  };
  return point;
}

// Each point of a series as the page shows it: SNR, ratio, and the ends of its interval.
std::vector<std::vector<double>> Shown(const ChartSeries& series) {
  std::vector<std::vector<double>> shown;
  for (std::size_t i = 0; i < series.Points().size(); ++i) {
    const ChartInterval interval = series.Intervals().at(i);
    shown.push_back({series.Points()[i].X, series.Points()[i].Y, interval.Low, interval.High});
  }
  return shown;
}

std::vector<double> Expected(double snrDb, const RatioPoint& estimate) {
  return {snrDb, estimate.Ratio, estimate.Interval.Low, estimate.Interval.High};
}

class CurveRunTest : public ::testing::Test {
 protected:
  // A plan of a quick first point at -3 dB and a second one at 2 dB that would take minutes.
  static CurveRunPlan QuickThenSlow() {
    return {{-3, 2},
            {MadeUpPoint(1, 10, 0), MadeUpPoint(100'000, 1, 0, std::chrono::milliseconds(1))},
            1,
            0};
  }

  ScopedLocale locale_{PointLocale()};
  CurvesPage page_{{QStringLiteral("Fixed"), QStringLiteral("Best"), true}, 600};
  bool shown_ = true;
  std::function<bool()> pageShown_ = [this] { return shown_; };
};

// A page hidden while the run goes on and ends is handed nothing but is ready for the next run;
// shown, it catches up: each point at its SNR with its ratios and their intervals, the gauge full.
TEST_F(CurveRunTest, AHiddenPageCatchesUpWhenShown) {
  shown_ = false;
  CurveRun run(
      page_,
      {{-5, 0, 5}, {MadeUpPoint(1, 655, 65), MadeUpPoint(2, 1, 0), MadeUpPoint(1, 0, 0)}, 9, 2},
      pageShown_, 2);
  EXPECT_TRUE(run.Running());
  EXPECT_FALSE(page_.RunCurveBtn->isEnabled());
  EXPECT_TRUE(page_.CancelCurveBtn->isEnabled());
  EXPECT_EQ(page_.LabelCurveStatus->text(), "Running: 0 of 3 points, no threshold at 2 SNRs");
  ASSERT_TRUE(RunEventLoopUntil([&] { return !run.Running(); }));
  EXPECT_TRUE(page_.RunCurveBtn->isEnabled());
  EXPECT_FALSE(page_.CancelCurveBtn->isEnabled());
  EXPECT_EQ(page_.SimulatedErrorSeries->Count(), 0);
  EXPECT_EQ(page_.LabelCurveStatus->text(), "Running: 0 of 3 points, no threshold at 2 SNRs");

  shown_ = true;
  run.ShowPoints();
  const std::int64_t pulses = kMonteCarloBlockPulses;
  EXPECT_EQ(Shown(*page_.SimulatedErrorSeries),
            (std::vector<std::vector<double>>{Expected(-5, PlainRatio(655, pulses, false)),
                                              Expected(0, PlainRatio(2, 2 * pulses, false))}));
  EXPECT_EQ(Shown(*page_.SimulatedSendAgainSeries),
            (std::vector<std::vector<double>>{Expected(-5, PlainRatio(65, pulses, false))}));
  EXPECT_EQ(page_.CurveGauge->Progress(), 100);
  EXPECT_EQ(page_.LabelCurveStatus->text(),
            "3 points simulated, 1 without errors (upper bounds), no threshold at 2 SNRs");
}

// "Cancel" ends the run at once with the points finished before it, and none comes after.
TEST_F(CurveRunTest, CancelEndsAtOnceWithThePointsFinished) {
  CurveRun run(page_, QuickThenSlow(), pageShown_, 2);
  ASSERT_TRUE(RunEventLoopUntil([&] { return page_.SimulatedErrorSeries->Count() == 1; }));
  run.Cancel();
  EXPECT_FALSE(run.Running());
  EXPECT_EQ(page_.LabelCurveStatus->text(), "Cancelled: 1 of 2 points");
  EXPECT_LT(page_.CurveGauge->Progress(), 100);
  EXPECT_TRUE(page_.RunCurveBtn->isEnabled());
  QTest::qWait(3 * kCurveRefreshMs);
  EXPECT_EQ(run.Results().size(), 1U);
  EXPECT_EQ(page_.SimulatedErrorSeries->Count(), 1);
  EXPECT_EQ(page_.LabelCurveStatus->text(), "Cancelled: 1 of 2 points");
}

// A closing window stops the run without waiting for it: the run then ends on the event loop,
// as cancelled.
TEST_F(CurveRunTest, StopEndsTheRunOnTheEventLoop) {
  CurveRun run(page_, QuickThenSlow(), pageShown_, 2);
  ASSERT_TRUE(RunEventLoopUntil([&] { return page_.SimulatedErrorSeries->Count() == 1; }));
  run.Stop();
  EXPECT_TRUE(run.Running());
  ASSERT_TRUE(RunEventLoopUntil([&] { return !run.Running(); }));
  EXPECT_EQ(page_.LabelCurveStatus->text(), "Cancelled: 1 of 2 points");
  EXPECT_TRUE(page_.RunCurveBtn->isEnabled());
}

}  // namespace
}  // namespace trelvane::testing
