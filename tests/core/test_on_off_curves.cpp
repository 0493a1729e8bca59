// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Project #2's Pe-against-SNR curve: the expected error of a run for the prior at the deviation
// and threshold of each SNR, the MAP threshold of the run's receiver, the receivers a Monte-Carlo
// run decides, and the ROC.
#include "common/core/gaussian_tail.h"
#include "common/core/monte_carlo_run.h"
#include "common/core/snr_curve.h"
#include "project_two/core/on_off_curves.h"
#include "project_two/core/on_off_monte_carlo.h"
#include "project_two/core/on_off_roc.h"
#include "project_two/core/on_off_theory.h"
#include "theory_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace trelvane {
namespace {

namespace ref = theory_reference;

// The settings with the prior p1 of an on pulse.
ReceiverSettings WithPrior(ReceiverSettings settings, double p1) {
  settings.P1S = p1;
  return settings;
}

constexpr int kCurvePulses = 1'000'000;

// The expected error of a run with prior p1, in long double: an on pulse's decision value
// v ~ N(A + m, s^2 / n) below g, an off pulse's v ~ N(m, s^2 / n) at g or above.
long double RunError(long double a, long double m, long double s, int n, long double g,
                     long double p1) {
  const long double deviation = s / std::sqrt(static_cast<long double>(n));
  return p1 * ref::Q((a + m - g) / deviation) + (1.0L - p1) * ref::Q((g - m) / deviation);
}

// The prior-weighted expectation against the independent formula, and against the expectation
// of a run's realised mix (ExpectedOnOffErrorRatio) when the mix is the prior.
TEST(OnOffCurvesTest, ExpectedErrorIsThePriorWeightedMixOfBothErrors) {
  struct Case {
    ReceiverSettings Settings;
    double P1;
  };
  for (const Case& c : {Case{{5, 0, 1.414, 2.5, 1}, 0.5}, Case{{5, 0.4, 3, 1.0, 4}, 0.25},
                        Case{{1, -0.2, 0.5, 0.3, 2}, 0.8}, Case{{5, 0, 1.414, -3, 1}, 0.0},
                        Case{{5, 0, 1.414, 9, 1}, 1.0}}) {
    const ReceiverSettings& s = c.Settings;
    SCOPED_TRACE(::testing::Message() << "m " << s.MeanS << " s " << s.StdS << " G1 " << s.G1S
                                      << " n " << s.SamplesPerPulse << " P1 " << c.P1);
    const double error = ExpectedOnOffErrorProbability(WithPrior(s, c.P1));
    const auto reference = static_cast<double>(
        RunError(s.PulseValue, s.MeanS, s.StdS, s.SamplesPerPulse, s.G1S, c.P1));
    const double deviation = s.StdS / std::sqrt(s.SamplesPerPulse);
    const double tolerance = ref::TailTolerance(
        std::fmax(std::abs(s.G1S - s.MeanS), std::abs(s.PulseValue + s.MeanS - s.G1S)) / deviation);
    EXPECT_NEAR(error, reference, tolerance * reference);
    const int ones = static_cast<int>(c.P1 * 1000);
    const double realised = ExpectedOnOffErrorRatio(s, {ones, 1000 - ones});
    EXPECT_NEAR(error, realised, 1e-15 * error);
  }
  EXPECT_EQ(ExpectedOnOffErrorProbability({0, 0, 1.414, 2.5, 1, 0.5}), 0.0);
}

// The MAP threshold of a run's receiver: at noise mean 0 and one sample the Theory page's, bit
// for bit; with a noise mean and several samples the numerical minimum of the run's error.
TEST(OnOffCurvesTest, MapThresholdIsTheMinimumOfTheRunsError) {
  for (const double p1 : {0.2, 0.5, 0.93}) {
    for (const double s : {0.5, 1.414, 7.0}) {
      EXPECT_EQ(MapOnOffRunThreshold({5, 0, s, 0, 1, p1}),
                MapOnOffThreshold(5, s, p1, 1 - p1)->Threshold)
          << p1 << " " << s;
    }
  }
  struct Case {
    ReceiverSettings Settings;
    double P1;
  };
  for (const Case& c : {Case{{5, 0, 1.414, 0, 1}, 0.2}, Case{{5, 0.7, 1.414, 0, 4}, 0.3},
                        Case{{2, -1.5, 3, 0, 9}, 0.6}, Case{{1, 0.1, 0.4, 0, 2}, 0.05}}) {
    const ReceiverSettings& s = c.Settings;
    SCOPED_TRACE(::testing::Message() << "A " << s.PulseValue << " m " << s.MeanS << " s " << s.StdS
                                      << " n " << s.SamplesPerPulse << " P1 " << c.P1);
    const std::optional<double> map = MapOnOffRunThreshold(WithPrior(s, c.P1));
    ASSERT_TRUE(map.has_value());
    auto error = [&](long double g) {
      return RunError(s.PulseValue, s.MeanS, s.StdS, s.SamplesPerPulse, g, c.P1);
    };
    // About the middle of the two values, far enough to hold the minimum but not so far that
    // both first probes fall where the error is flat at P2 or P1.
    const long double deviation = s.StdS / std::sqrt(static_cast<long double>(s.SamplesPerPulse));
    const long double middle = s.MeanS + s.PulseValue / 2.0L;
    const long double reach = s.PulseValue + 6.0L * deviation;
    const long double numerical =
        ref::GoldenSectionMinimum(error, middle - reach, middle + reach, 2.0L * reach * 1e-12L);
    EXPECT_NEAR(*map, static_cast<double>(numerical), 1e-7 * (s.PulseValue + s.StdS));
    EXPECT_LE(error(*map), error(numerical) * (1.0L + 1e-15L));
  }
  for (const double p1 : {0.0, 1.0, -0.1, 1.5}) {
    EXPECT_FALSE(MapOnOffRunThreshold({5, 0, 1.414, 0, 1, p1}).has_value()) << p1;
  }
  EXPECT_FALSE(MapOnOffRunThreshold({0, 0, 1.414, 0, 1, 0.5}).has_value());
  EXPECT_FALSE(MapOnOffRunThreshold({5, 0, 0, 0, 1, 0.5}).has_value());
}

// The fixed rule keeps G1S at every SNR; the MAP rule puts the MAP threshold there, and leaves
// out every SNR when the prior has none.
TEST(OnOffCurvesTest, CurveTakesItsThresholdByTheRule) {
  const ReceiverSettings page{5, 0.1, 5, 2.5, 2};
  const std::vector<double> snrDb = SnrPoints({-5, 15, 5}).SnrDb;
  const std::vector<OnOffCurvePoint> fixed =
      OnOffCurve(WithPrior(page, 0.3), CurveThresholdRule::Fixed, snrDb);
  const std::vector<OnOffCurvePoint> map =
      OnOffCurve(WithPrior(page, 0.3), CurveThresholdRule::Best, snrDb);
  ASSERT_EQ(fixed.size(), snrDb.size());
  ASSERT_EQ(map.size(), snrDb.size());
  // 0 dB: StdS = A, the page's own deviation here.
  EXPECT_EQ(fixed[1].Settings.StdS, page.StdS);
  EXPECT_EQ(fixed[1].ExpectedError, ExpectedOnOffErrorProbability(WithPrior(page, 0.3)));
  for (std::size_t i = 0; i < snrDb.size(); ++i) {
    EXPECT_EQ(fixed[i].Settings.G1S, 2.5);
    EXPECT_EQ(fixed[i].Settings.StdS, DeviationAtSnr(5, snrDb[i]));
    EXPECT_EQ(map[i].Settings.G1S, *MapOnOffRunThreshold(fixed[i].Settings));
    EXPECT_EQ(map[i].ExpectedError, ExpectedOnOffErrorProbability(map[i].Settings));
    // The MAP threshold does at least as well as the fixed one.
    EXPECT_LE(map[i].ExpectedError, fixed[i].ExpectedError * (1 + 1e-15));
  }
  EXPECT_TRUE(OnOffCurve(WithPrior(page, 0.0), CurveThresholdRule::Best, snrDb).empty());
  EXPECT_TRUE(OnOffCurve(WithPrior(page, 1.0), CurveThresholdRule::Best, snrDb).empty());
  EXPECT_EQ(OnOffCurve(WithPrior(page, 1.0), CurveThresholdRule::Fixed, snrDb).size(),
            snrDb.size());
}

// The receivers a run decides are the curve's, prior included: seeded million-pulse points fall
// within five binomial sigmas of the curve.
TEST(OnOffCurvesTest, MonteCarloPointsFollowTheCurve) {
  const ReceiverSettings page{5, -0.3, 5, 2.0, 2};
  const std::vector<double> snrDb = {-3, 3, 9};
  for (const CurveThresholdRule rule : {CurveThresholdRule::Fixed, CurveThresholdRule::Best}) {
    const std::vector<OnOffCurvePoint> curve = OnOffCurve(WithPrior(page, 0.35), rule, snrDb);
    std::vector<MonteCarloPoint> points;
    for (std::size_t i = 0; i < curve.size(); ++i) {
      const ReceiverSettings receiver = curve[i].Settings;
      EXPECT_EQ(receiver.P1S, 0.35);
      points.push_back(OnOffMonteCarloPoint(receiver, kCurvePulses, 0, CurvePointSeed(7, i)));
    }
    const std::vector<MonteCarloPointResult> results = RunMonteCarloCurve(points);
    for (std::size_t i = 0; i < curve.size(); ++i) {
      const double p = curve[i].ExpectedError;
      const double sigma = std::sqrt(p * (1 - p) / kCurvePulses);
      EXPECT_NEAR(static_cast<double>(results[i].Counts.Errors) / kCurvePulses, p, 5 * sigma)
          << curve[i].SnrDb;
    }
  }
}

// The ROC's points: false alarm Q(G / s), the Theory page's PE0 Error bit for bit, and detection
// Q((G - A) / s), against the long double tails; in order of rising G between (1, 1) and (0, 0).
TEST(OnOffRocTest, PointsAreBothTailsAtEachThreshold) {
  for (const auto& [mean, std] :
       {std::pair{5.0, 1.41}, std::pair{0.0, 1.0}, std::pair{30.0, 0.5}, std::pair{2.37, 15.0}}) {
    SCOPED_TRACE(::testing::Message() << "Mean " << mean << " Std " << std);
    const std::vector<RocPoint> roc = OnOffRoc(mean, std, 400);
    ASSERT_EQ(roc.size(), 403U);
    EXPECT_EQ(roc.front().FalseAlarm, 1.0);
    EXPECT_EQ(roc.front().Detection, 1.0);
    EXPECT_EQ(roc.back().FalseAlarm, 0.0);
    EXPECT_EQ(roc.back().Detection, 0.0);
    EXPECT_EQ(roc[1].Threshold, std::fmin(0.0, mean) - kRocReach * std);
    EXPECT_EQ(roc[401].Threshold, std::fmax(0.0, mean) + kRocReach * std);
    for (std::size_t i = 1; i + 1 < roc.size(); ++i) {
      const RocPoint& point = roc[i];
      EXPECT_LT(roc[i - 1].Threshold, point.Threshold);
      EXPECT_LE(point.FalseAlarm, roc[i - 1].FalseAlarm);
      EXPECT_LE(point.Detection, roc[i - 1].Detection);
      EXPECT_EQ(point.FalseAlarm, ExactOnOff(mean, std, point.Threshold, 0.5, 0.5).PE0Error);
      const auto falseAlarm =
          static_cast<double>(ref::Q(point.Threshold / static_cast<long double>(std)));
      const auto detection =
          static_cast<double>(ref::Q((point.Threshold - mean) / static_cast<long double>(std)));
      // Far out (Mean 30, Std 0.5) the tails are subnormal, with fewer digits of their own.
      constexpr double kSubnormalSlack = 64 * std::numeric_limits<double>::denorm_min();
      EXPECT_NEAR(point.FalseAlarm, falseAlarm,
                  ref::TailTolerance(point.Threshold / std) * falseAlarm + kSubnormalSlack);
      EXPECT_NEAR(point.Detection, detection,
                  ref::TailTolerance((point.Threshold - mean) / std) * detection + kSubnormalSlack);
      // Mean 0: a pulse is the same as no pulse, every threshold detects as often as it errs.
      if (mean == 0) {
        EXPECT_EQ(point.Detection, point.FalseAlarm);
      }
    }
  }
  const RocPoint atMap = OnOffRocPoint(5, 1.41, 2.5);
  EXPECT_EQ(atMap.Threshold, 2.5);
  EXPECT_EQ(atMap.FalseAlarm, GaussianQ(2.5 / 1.41));
  EXPECT_EQ(atMap.Detection, GaussianQ(-2.5 / 1.41));
}

}  // namespace
}  // namespace trelvane
