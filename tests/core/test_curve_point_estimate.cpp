// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a curve's simulated point shows: a plain point stopped at its error stop has an interval
// that holds the exact value as often as it claims although the run stops at a block boundary
// after the errors came; a point without errors shows its upper bound; the error stop that a
// relative error asks for.
#include "common/core/curve_point_estimate.h"
#include "common/core/gaussian_tail.h"
#include "common/core/monte_carlo_run.h"
#include "common/core/rare_event_intervals.h"
#include "common/core/wilson_interval.h"
#include "project_two/core/on_off_monte_carlo.h"
#include "project_two/core/on_off_receiver.h"
#include "project_two/core/on_off_theory.h"
#include "tests/core/coverage_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace trelvane {
namespace {

using testing::kCoveragePoints;
using testing::kLeastCovered;
using testing::kMostCovered;

// The on-off receiver at A 2, G1 1, equal priors and one sample, whose Pe is Q(1 / s): the
// deviation that gives `pe`.
ReceiverSettings OnOffAt(double pe) {
  return {.PulseValue = 2,
          .MeanS = 0,
          .StdS = 1 / InverseGaussianQ(pe),
          .G1S = 1,
          .SamplesPerPulse = 1,
          .P1S = 0.5};
}

// Stopped at its error stop, a plain point's interval is that of inverse sampling. Both ways a
// block boundary can stop a point are covered: errors rare enough that the limit comes a few
// blocks in (near a stop at the limit-th error itself), and common enough that the first block
// passes the limit many times over (near a fixed number of pulses).
TEST(PlainPointEstimate, StoppedPointsCoverTheExactValue) {
  struct Case {
    double Pe;
    std::int64_t ErrorLimit;
  };
  for (const Case& c : {Case{2e-5, 5}, Case{1e-4, 10}, Case{1e-3, 5}}) {
    const ReceiverSettings settings = OnOffAt(c.Pe);
    const double exact = ExpectedOnOffErrorProbability(settings);
    ASSERT_NEAR(exact, c.Pe, 1e-3 * c.Pe);
    int covered = 0;
    int stopped = 0;
    for (int seed = 0; seed < kCoveragePoints; ++seed) {
      const MonteCarloPointResult result =
          RunMonteCarloPoint(OnOffMonteCarloPoint(settings, 100'000'000, c.ErrorLimit,
                                                  static_cast<std::uint64_t>(seed)),
                             2);
      const CurvePointEstimate point = PlainPointEstimate(result, false);
      stopped += point.StoppedAtErrorLimit ? 1 : 0;
      covered += Holds(point.Error.Interval, exact) ? 1 : 0;
    }
    EXPECT_EQ(stopped, kCoveragePoints) << c.Pe;
    EXPECT_GE(covered, kLeastCovered) << c.Pe;
    EXPECT_LE(covered, kMostCovered) << c.Pe;
  }
}

TEST(PlainPointEstimate, ReadsTheCountsOfEveryKindOfPoint) {
  // Without errors: the upper bound 1 - 0.05^(1/N), from 0; the send-again ratio still counted.
  const CurvePointEstimate none =
      PlainPointEstimate({{.Pulses = 1000, .Errors = 0, .SendAgainRequests = 30}, false}, true);
  EXPECT_TRUE(none.Error.UpperBound);
  EXPECT_NEAR(none.Error.Ratio, 1 - std::pow(0.05, 1e-3), 1e-16);
  EXPECT_EQ(none.Error.Interval.Low, 0);
  EXPECT_EQ(none.Error.Interval.High, none.Error.Ratio);
  EXPECT_TRUE(std::isinf(PlainPulsesForPoint(none.Error)));
  ASSERT_TRUE(none.SendAgain);
  EXPECT_EQ(none.SendAgain->Ratio, 0.03);
  EXPECT_EQ(none.SendAgain->Interval.Low, WilsonInterval(30, 1000).Low);

  // A fixed number of pulses: the Wilson interval, and a plain point needs its own pulses.
  const CurvePointEstimate fixed =
      PlainPointEstimate({{.Pulses = 1000, .Errors = 40}, false}, false);
  EXPECT_EQ(fixed.Error.Ratio, 0.04);
  EXPECT_EQ(fixed.Error.Interval.Low, WilsonInterval(40, 1000).Low);
  EXPECT_EQ(fixed.Error.Interval.High, WilsonInterval(40, 1000).High);
  EXPECT_NEAR(PlainPulsesForPoint(fixed.Error), 1000, 1e-9);
  EXPECT_FALSE(fixed.SendAgain);

  // Stopped: the interval of inverse sampling, since the run drew pulses until the errors came.
  const CurvePointEstimate stopped =
      PlainPointEstimate({{.Pulses = 1000, .Errors = 40}, true}, false);
  EXPECT_TRUE(stopped.StoppedAtErrorLimit);
  EXPECT_EQ(stopped.Error.Ratio, 0.04);
  EXPECT_EQ(stopped.Error.Interval.Low, StoppedAtErrorsInterval95(40, 1000).Low);
  EXPECT_EQ(stopped.Error.Interval.High, StoppedAtErrorsInterval95(40, 1000).High);
}

TEST(ErrorLimitForRelativeError, GivesAtMostThatRelativeError) {
  EXPECT_EQ(ErrorLimitForRelativeError(0.1), 100);
  EXPECT_EQ(ErrorLimitForRelativeError(0.05), 400);
  EXPECT_EQ(ErrorLimitForRelativeError(0.3), 12);
  EXPECT_EQ(ErrorLimitForRelativeError(0.99), 2);
  for (const double r : {0.01, 0.1, 0.25, 0.5}) {
    const auto k = static_cast<double>(ErrorLimitForRelativeError(r));
    EXPECT_LE(1 / std::sqrt(k), r * (1 + 1e-12));
    EXPECT_GT(1 / std::sqrt(k - 1), r);
  }
}

// An importance-sampled point without an estimate shows its interval's top as an upper bound.
TEST(ImportanceRatio, AnEstimateOfZeroIsAnUpperBound) {
  const RatioPoint measured = ImportanceRatio(
      {.Estimate = 1e-9, .StandardError = 1e-10, .Interval = {8e-10, 1.2e-9}, .Pulses = 700});
  EXPECT_FALSE(measured.UpperBound);
  EXPECT_NEAR(measured.RelativeError, 0.1, 1e-15);
  EXPECT_NEAR(PlainPulsesForPoint(measured), (1 - 1e-9) / (1e-9 * 0.01), 1);
  const RatioPoint none =
      ImportanceRatio({.Estimate = 0, .StandardError = 1e-7, .Interval = {0, 2e-7}, .Pulses = 9});
  EXPECT_TRUE(none.UpperBound);
  EXPECT_EQ(none.Ratio, 2e-7);
}

// Planned as the Curves page plans them: an importance-sampled point is one block that computes
// the receiver's sampler from its own stream (the same run seed, the same point, whatever the
// threads), whose progress counts one pulse, and a plain point under a relative error stop ends at
// the errors that give it, or earlier at the page's own error stop.
TEST(PlanCurvePoint, PlansEachMethodAsThePageRunsIt) {
  const OnOffReceiver receiver;
  const ReceiverSettings settings = OnOffAt(1e-9);
  CurveOptions options;
  options.PulsesPerPoint = 100'000;
  options.Method = PointMethod::Importance;
  options.RelativeErrorStop = 0.1;
  std::vector<CurvePointEstimate> byThreads;
  for (const int threads : {1, 2}) {
    std::vector<PlannedPoint> planned;
    std::vector<MonteCarloPoint> points;
    for (std::uint64_t seed = 0; seed < 3; ++seed) {
      planned.push_back(PlanCurvePoint(receiver, settings, options));
      planned.back().Run.Seed = seed;
      points.push_back(planned.back().Run);
    }
    MonteCarloRun run(points, threads);
    run.Wait();
    EXPECT_EQ(run.PulsesDone(), run.TotalPulses());
    EXPECT_EQ(run.TotalPulses(), 3);
    for (std::size_t i = 0; i < planned.size(); ++i) {
      const CurvePointEstimate point = planned[i].Estimate(run.Result(i));
      EXPECT_EQ(point.Method, PointMethod::Importance);
      EXPECT_TRUE(point.TargetMet);
      EXPECT_GT(point.Pulses, 1);
      EXPECT_NEAR(point.Error.Ratio, 1e-9, 5 * 1e-10);
      byThreads.push_back(point);
    }
  }
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(byThreads[i].Error.Ratio, byThreads[i + 3].Error.Ratio);
    EXPECT_EQ(byThreads[i].Pulses, byThreads[i + 3].Pulses);
  }
  EXPECT_NE(byThreads[0].Error.Ratio, byThreads[1].Error.Ratio);

  // Without a stop a point draws the pulses it may, and nothing was asked that it could miss.
  options.RelativeErrorStop.reset();
  options.PulsesPerPoint = 3000;
  PlannedPoint unstopped = PlanCurvePoint(receiver, settings, options);
  const CurvePointEstimate drawn = unstopped.Estimate(RunMonteCarloPoint(unstopped.Run, 1));
  EXPECT_GT(drawn.Pulses, 2500);
  EXPECT_LE(drawn.Pulses, 3000);
  EXPECT_TRUE(drawn.TargetMet);
  EXPECT_LT(drawn.Error.RelativeError, 0.1);

  options.Method = PointMethod::Plain;
  options.PulsesPerPoint = 1'000'000'000;
  options.RelativeErrorStop = 0.1;
  EXPECT_EQ(PlanCurvePoint(receiver, OnOffAt(1e-3), options).Run.ErrorLimit, 100);
  options.ErrorLimit = 30;
  EXPECT_EQ(PlanCurvePoint(receiver, OnOffAt(1e-3), options).Run.ErrorLimit, 30);
  options.RelativeErrorStop.reset();
  options.ErrorLimit = 0;
  EXPECT_EQ(PlanCurvePoint(receiver, OnOffAt(1e-3), options).Run.ErrorLimit, 0);
}

}  // namespace
}  // namespace trelvane
