// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Importance-sampled error probabilities of both receivers against their exact values: over 400
// seeded points per receiver and threshold rule, with exact error probabilities from 1e-3 down to
// 1e-12, the 95 % interval should hold the exact value in 363..397 (380 +- 4 sigma of a binomial
// count), the send-again ratio's interval too, and every point should reach 10 % relative error
// well within 100,000 pulses. A sampler that misses a path to an error (the resend, the noise
// mean, the averaging, a prior) or understates its standard error falls out of the band. Then the
// degenerate settings.
#include "common/core/snr_curve.h"
#include "project_one/core/antipodal_curves.h"
#include "project_one/core/antipodal_importance.h"
#include "project_one/core/antipodal_theory.h"
#include "project_two/core/on_off_curves.h"
#include "project_two/core/on_off_importance.h"
#include "project_two/core/on_off_theory.h"
#include "tests/core/coverage_bounds.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <vector>

namespace trelvane {
namespace {

using testing::kLeastCovered;
using testing::kMostCovered;

constexpr double kTarget = 0.10;
constexpr long long kMaxPulses = 100000;
constexpr int kSeedsPerSetting = 10;
constexpr double kRarest = 1e-12;
constexpr double kCommonest = 1e-3;

// One setting of a curve, its exact error probability and (Project #1) send-again ratio.
struct ExactPoint {
  ReceiverSettings Settings;
  double Pe = 0;
  double SendAgain = 0;
};

// `count` of the points whose Pe lies in [kRarest, kCommonest], evenly spread over them.
std::vector<ExactPoint> Spread(const std::vector<ExactPoint>& all, int count) {
  std::vector<ExactPoint> inRange;
  for (const ExactPoint& point : all) {
    if (point.Pe >= kRarest && point.Pe <= kCommonest) inRange.push_back(point);
  }
  EXPECT_GE(inRange.size(), static_cast<std::size_t>(count));
  std::vector<ExactPoint> chosen;
  for (int i = 0; i < count && !inRange.empty(); ++i) {
    chosen.push_back(inRange[static_cast<std::size_t>(i) * (inRange.size() - 1) /
                             static_cast<std::size_t>(count - 1)]);
  }
  return chosen;
}

std::vector<double> SnrGrid() {
  std::vector<double> snrDb;
  for (int i = 0; i <= 800; ++i) snrDb.push_back(-5.0 + 0.05 * i);
  return snrDb;
}

// How many of the points' intervals hold their exact Pe, each point sampled with
// kSeedsPerSetting seeds; every point must meet the target within the pulse limit.
template <typename Sample>
int Covered(const std::vector<ExactPoint>& points, Sample sample) {
  int covered = 0;
  std::size_t index = 0;
  for (const ExactPoint& point : points) {
    for (int s = 0; s < kSeedsPerSetting; ++s) {
      const ImportancePoint result = sample(point, CurvePointSeed(2031, index++));
      EXPECT_TRUE(result.TargetMet) << point.Pe;
      EXPECT_LE(result.Pulses, kMaxPulses);
      covered += Holds(result.Interval, point.Pe);
    }
  }
  return covered;
}

TEST(ImportanceCoverageTest, AntipodalPointsHoldTheExactPeAbout95PercentOfRuns) {
  const std::vector<double> snrDb = SnrGrid();
  for (const CurveThresholdRule rule : {CurveThresholdRule::Fixed, CurveThresholdRule::Best}) {
    std::vector<ExactPoint> points;
    for (const int samples : {1, 5}) {
      const ReceiverSettings page{2, 0.15, 1.0, 0.6, samples};
      std::vector<ExactPoint> all;
      for (const AntipodalCurvePoint& point : AntipodalCurve(page, rule, snrDb, 2)) {
        all.push_back({point.Settings, point.Expected.ErrorRatio, point.Expected.SendAgainRatio});
      }
      for (const ExactPoint& point : Spread(all, 20)) points.push_back(point);
    }
    ASSERT_EQ(points.size(), 40U);
    // The send-again ratio is not what the target steers, but its interval must be as honest.
    int sendAgainCovered = 0;
    const int covered = Covered(points, [&](const ExactPoint& point, std::uint64_t seed) {
      const AntipodalImportancePoint result =
          AntipodalImportanceSampling(point.Settings, kTarget, kMaxPulses, seed);
      sendAgainCovered += Holds(
          NormalInterval95(result.SendAgainRatio, result.SendAgainStandardError), point.SendAgain);
      return result.Error;
    });
    EXPECT_GE(covered, kLeastCovered);
    EXPECT_LE(covered, kMostCovered);
    EXPECT_GE(sendAgainCovered, kLeastCovered);
    EXPECT_LE(sendAgainCovered, kMostCovered);
  }
}

TEST(ImportanceCoverageTest, OnOffPointsHoldTheExactPeAbout95PercentOfRuns) {
  const std::vector<double> snrDb = SnrGrid();
  for (const CurveThresholdRule rule : {CurveThresholdRule::Fixed, CurveThresholdRule::Best}) {
    std::vector<ExactPoint> points;
    for (const double prior : {0.1, 0.5}) {
      for (const int samples : {1, 5}) {
        const ReceiverSettings page{2, -0.1, 1.0, 1.1, samples, prior};
        std::vector<ExactPoint> all;
        for (const OnOffCurvePoint& point : OnOffCurve(page, rule, snrDb)) {
          all.push_back({point.Settings, point.ExpectedError});
        }
        for (const ExactPoint& point : Spread(all, 10)) points.push_back(point);
      }
    }
    ASSERT_EQ(points.size(), 40U);
    const int covered = Covered(points, [](const ExactPoint& point, std::uint64_t seed) {
      return OnOffImportanceSampling(point.Settings, kTarget, kMaxPulses, seed);
    });
    EXPECT_GE(covered, kLeastCovered);
    EXPECT_LE(covered, kMostCovered);
  }
}

// Settings far from rare: the estimate within 4 standard errors of the exact value, the
// send-again ratio too, and never a NaN. The last zone is too narrow to be hit at all: it must
// neither hold up the point nor hide the errors of the other paths.
TEST(ImportanceSamplingTest, CommonErrorsAndNoZoneAgreeWithTheExactValues) {
  struct Case {
    ReceiverSettings Settings;
  };
  for (const Case c :
       {Case{{1, 0.0, 2.0, 0.5, 1}}, Case{{1, 0.3, 0.5, 0.0, 3}}, Case{{1, -0.2, 0.4, -0.3, 2}},
        Case{{-2, 0.1, 0.8, 0.5, 1}}, Case{{3, 0.0, 0.5, 10.0, 1}}, Case{{1, 0.0, 1.0, 1e-9, 1}}}) {
    const AntipodalImportancePoint point = AntipodalImportanceSampling(c.Settings, 0.02);
    const AntipodalRunExpectation exact = ExpectedAntipodalRun(c.Settings, 2);
    EXPECT_NEAR(point.Error.Estimate, exact.ErrorRatio, 4 * point.Error.StandardError)
        << c.Settings.PulseValue << " " << c.Settings.G1S;
    EXPECT_NEAR(point.SendAgainRatio, exact.SendAgainRatio,
                4 * point.SendAgainStandardError + 1e-300);
    EXPECT_TRUE(point.Error.TargetMet);
    if (c.Settings.G1S <= 0.0) {
      EXPECT_EQ(point.SendAgainRatio, 0.0);
    }
  }
  for (const ReceiverSettings settings :
       {ReceiverSettings{1, 0.0, 2.0, 0.5, 1, 0.5}, ReceiverSettings{2, 0.3, 0.5, -1.0, 4, 0.3},
        ReceiverSettings{-1, 0.0, 1.0, -0.5, 1, 0.7}}) {
    const ImportancePoint point = OnOffImportanceSampling(settings, 0.02);
    EXPECT_NEAR(point.Estimate, ExpectedOnOffErrorProbability(settings), 4 * point.StandardError);
    EXPECT_TRUE(point.TargetMet);
  }
}

TEST(ImportanceSamplingTest, DegenerateSettingsGiveExactResults) {
  // No amplitude: no errors, though the zone still asks for resends.
  const AntipodalImportancePoint silent = AntipodalImportanceSampling({0, 0.1, 1.0, 0.5, 1});
  EXPECT_EQ(silent.Error.Estimate, 0.0);
  EXPECT_EQ(silent.Error.Interval.High, 0.0);
  EXPECT_TRUE(silent.Error.TargetMet);
  const double zone = ExpectedAntipodalRun({0, 0.1, 1.0, 0.5, 1}, 2).SendAgainRatio;
  EXPECT_NEAR(silent.SendAgainRatio, zone, 4 * silent.SendAgainStandardError);
  const ImportancePoint silentOnOff = OnOffImportanceSampling({0, 0.1, 1.0, 0.5, 1, 0.5});
  EXPECT_EQ(silentOnOff.Estimate, 0.0);
  EXPECT_TRUE(silentOnOff.TargetMet);

  // No noise: every pulse decided the same way, exactly as expected, with no pulses.
  for (const ReceiverSettings settings :
       {ReceiverSettings{2, 0.0, 0.0, 0.5, 1}, ReceiverSettings{2, -2.5, 0.0, 0.5, 3},
        ReceiverSettings{2, -2.0, 0.0, 0.5, 1}, ReceiverSettings{2, 2.2, 0.0, 0.5, 1},
        ReceiverSettings{2, 0.3, 0.0, -1.0, 1}}) {
    const AntipodalImportancePoint point = AntipodalImportanceSampling(settings);
    const AntipodalRunExpectation exact = ExpectedAntipodalRun(settings, 2);
    EXPECT_EQ(point.Error.Estimate, exact.ErrorRatio) << settings.MeanS;
    EXPECT_EQ(point.SendAgainRatio, exact.SendAgainRatio) << settings.MeanS;
    EXPECT_EQ(point.Error.Pulses, 0);
    EXPECT_TRUE(point.Error.TargetMet);
  }
  for (const ReceiverSettings settings :
       {ReceiverSettings{2, 0.0, 0.0, 1.0, 1, 0.3}, ReceiverSettings{2, -1.0, 0.0, 1.0, 1, 0.3},
        ReceiverSettings{2, 1.0, 0.0, 1.0, 1, 0.3}, ReceiverSettings{2, 0.0, 0.0, 2.0, 1, 0.3}}) {
    const ImportancePoint point = OnOffImportanceSampling(settings);
    EXPECT_EQ(point.Estimate, ExpectedOnOffErrorProbability(settings)) << settings.MeanS;
    EXPECT_EQ(point.Pulses, 0);
  }

  // A prior of 0 or 1: only the pulse that is sent counts.
  for (const double prior : {0.0, 1.0}) {
    const ReceiverSettings settings{2, 0.0, 0.25, 1.2, 1, prior};
    const ImportancePoint point = OnOffImportanceSampling(settings);
    const double exact = ExpectedOnOffErrorProbability(settings);
    EXPECT_TRUE(point.TargetMet) << prior;
    EXPECT_NEAR(point.Estimate, exact, 4 * point.StandardError) << prior;
  }

  // So rare that the weights (0.01) or their squares (0.03) underflow: no NaN, no endless loop,
  // the limit respected, and no claim of a target met without a variance.
  for (const double deviation : {0.01, 0.03}) {
    const AntipodalImportancePoint underflow =
        AntipodalImportanceSampling({1, 0.0, deviation, 0.5, 1});
    EXPECT_FALSE(std::isnan(underflow.Error.Estimate)) << deviation;
    EXPECT_FALSE(std::isnan(underflow.Error.StandardError)) << deviation;
    EXPECT_FALSE(underflow.Error.TargetMet) << deviation;
    EXPECT_LE(underflow.Error.Pulses, kMaxPulses);
  }

  // A limit below the least pulses of every path: nothing known, and said so.
  const AntipodalImportancePoint starved =
      AntipodalImportanceSampling({1, 0.0, 0.5, 0.5, 1}, 0.1, 50);
  EXPECT_FALSE(starved.Error.TargetMet);
  EXPECT_EQ(starved.Error.Pulses, 0);
  EXPECT_EQ(starved.Error.Interval.Low, 0.0);
  EXPECT_EQ(starved.Error.Interval.High, 1.0);
}

TEST(ImportanceSamplingTest, SameSeedSameBits) {
  const ReceiverSettings antipodal{2, 0.15, 0.3, 0.6, 5};
  const AntipodalImportancePoint a = AntipodalImportanceSampling(antipodal, kTarget, kMaxPulses, 9);
  const AntipodalImportancePoint b = AntipodalImportanceSampling(antipodal, kTarget, kMaxPulses, 9);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(a.Error.Estimate),
            std::bit_cast<std::uint64_t>(b.Error.Estimate));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(a.SendAgainRatio),
            std::bit_cast<std::uint64_t>(b.SendAgainRatio));
  EXPECT_NE(a.Error.Estimate,
            AntipodalImportanceSampling(antipodal, kTarget, kMaxPulses, 10).Error.Estimate);
  const ReceiverSettings onOff{2, -0.1, 0.3, 1.1, 5, 0.1};
  EXPECT_EQ(
      std::bit_cast<std::uint64_t>(OnOffImportanceSampling(onOff, kTarget, kMaxPulses, 9).Estimate),
      std::bit_cast<std::uint64_t>(
          OnOffImportanceSampling(onOff, kTarget, kMaxPulses, 9).Estimate));
}

}  // namespace
}  // namespace trelvane
