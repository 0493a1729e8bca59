// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SNR grid of an error-rate curve, the deviation at an SNR, the seeds of a curve's points and
// the estimate of a measured ratio.
#include "common/core/snr_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace trelvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SnrCurveTest, TheDefaultRangeHasTwentyOneWholeDecibels) {
  const SnrGrid grid = SnrPoints(SnrRange{});
  ASSERT_EQ(grid.Problem, SnrRangeProblem::None);
  ASSERT_EQ(grid.SnrDb.size(), 21U);
  for (std::size_t i = 0; i < grid.SnrDb.size(); ++i) {
    EXPECT_EQ(grid.SnrDb[i], -5.0 + static_cast<double>(i));
  }
}

// Each point from its index: decimal steps that are no doubles still reach the end, and no
// rounding accumulates from point to point.
TEST(SnrCurveTest, PointsStandAtWholeStepsFromTheStart) {
  struct Case {
    SnrRange Range;
    std::size_t Count;
    double Last;
  };
  for (const Case& c : {Case{{0, 1, 0.1}, 11, 1.0}, Case{{-5, 15, 0.3}, 67, -5 + 66 * 0.3},
                        Case{{2.5, 2.5, 1}, 1, 2.5}, Case{{0, 0.99, 0.5}, 2, 0.5},
                        Case{{-200, 200, 2}, 201, 200}, Case{{10, 11, 5}, 1, 10}}) {
    SCOPED_TRACE(::testing::Message()
                 << c.Range.FromDb << " to " << c.Range.ToDb << " by " << c.Range.StepDb);
    const SnrGrid grid = SnrPoints(c.Range);
    ASSERT_EQ(grid.Problem, SnrRangeProblem::None);
    ASSERT_EQ(grid.SnrDb.size(), c.Count);
    EXPECT_EQ(grid.SnrDb.back(), c.Last);
    for (std::size_t i = 0; i < grid.SnrDb.size(); ++i) {
      EXPECT_EQ(grid.SnrDb[i], c.Range.FromDb + static_cast<double>(i) * c.Range.StepDb);
    }
  }
}

TEST(SnrCurveTest, RangesWithoutACurveSayWhy) {
  struct Case {
    SnrRange Range;
    SnrRangeProblem Problem;
  };
  for (const Case& c : {Case{{0, 10, 0}, SnrRangeProblem::StepNotPositive},
                        Case{{0, 10, -1}, SnrRangeProblem::StepNotPositive},
                        Case{{0, 10, kNaN}, SnrRangeProblem::StepNotPositive},
                        Case{{0, 10, kInfinity}, SnrRangeProblem::StepNotPositive},
                        Case{{10, 0, -1}, SnrRangeProblem::StepNotPositive},  // the step first
                        Case{{10, 0, 1}, SnrRangeProblem::ToBelowFrom},
                        Case{{-201, 0, 1}, SnrRangeProblem::OutsideLimits},
                        Case{{0, 200.5, 1}, SnrRangeProblem::OutsideLimits},
                        Case{{kNaN, 0, 1}, SnrRangeProblem::OutsideLimits},
                        Case{{0, kInfinity, 1}, SnrRangeProblem::OutsideLimits},
                        Case{{-200, 200, 1.99}, SnrRangeProblem::TooManyPoints},
                        Case{{0, 20, 0.099}, SnrRangeProblem::TooManyPoints},
                        Case{{0, 1, 1e-320}, SnrRangeProblem::TooManyPoints}}) {
    SCOPED_TRACE(::testing::Message()
                 << c.Range.FromDb << " to " << c.Range.ToDb << " by " << c.Range.StepDb);
    const SnrGrid grid = SnrPoints(c.Range);
    EXPECT_EQ(grid.Problem, c.Problem);
    EXPECT_TRUE(grid.SnrDb.empty());
  }
  // 201 points are allowed, 202 are not.
  EXPECT_EQ(SnrPoints({0, 20, 0.1}).SnrDb.size(), 201U);
  EXPECT_EQ(SnrPoints({0, 20.1, 0.1}).Problem, SnrRangeProblem::TooManyPoints);
}

// 20 log10(A / s) = SNR: the decades exactly, others to a few ulps.
TEST(SnrCurveTest, DeviationGivesTheSnr) {
  EXPECT_EQ(DeviationAtSnr(2, 0), 2.0);
  EXPECT_EQ(DeviationAtSnr(2, 20), 0.2);
  EXPECT_EQ(DeviationAtSnr(5, -20), 50.0);
  EXPECT_EQ(DeviationAtSnr(5, 200), 5e-10);
  for (const double amplitude : {1.0, 2.0, 5.0, 100.0}) {
    for (int step = 0; step <= 571; ++step) {
      const double snr = -200 + 0.7 * step;
      const double deviation = DeviationAtSnr(amplitude, snr);
      EXPECT_NEAR(20 * std::log10(amplitude / deviation), snr, 1e-12 * std::fmax(1, std::abs(snr)))
          << amplitude << " " << snr;
    }
  }
  // A change of SNR scales a deviation, whatever the amplitude: 6 dB is about half.
  EXPECT_EQ(DeviationAtSnrChange(1.41, 0), 1.41);
  EXPECT_EQ(DeviationAtSnrChange(3, 20), 0.3);
  EXPECT_NEAR(DeviationAtSnrChange(1.41, 6) / 1.41, 0.50118723362727224, 1e-15);
  EXPECT_NEAR(DeviationAtSnrChange(1.41, -3) / 1.41, 1.4125375446227544, 1e-15);
}

// The seeds of a run are SplitMix64's outputs from the run's seed: from 0 its published first
// outputs; a thousand points of one run and of the neighbouring run all differ.
TEST(SnrCurveTest, PointSeedsFollowSplitMix64) {
  EXPECT_EQ(CurvePointSeed(0, 0), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(CurvePointSeed(0, 1), 0x6E789E6AA1B965F4ULL);
  EXPECT_EQ(CurvePointSeed(0, 2), 0x06C45D188009454FULL);
  EXPECT_EQ(CurvePointSeed(12345, 1), 3778200017661327597ULL);
  std::set<std::uint64_t> seeds;
  for (const std::uint64_t run : {std::uint64_t{12345}, std::uint64_t{12346}}) {
    for (std::size_t point = 0; point < 1000; ++point) seeds.insert(CurvePointSeed(run, point));
  }
  EXPECT_EQ(seeds.size(), 2000U);
}

}  // namespace
}  // namespace trelvane
