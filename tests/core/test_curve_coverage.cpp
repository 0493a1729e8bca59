// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Wilson 95 % interval of a Curves-page point against the exact curve: over 400 seeded
// points of 2000 pulses, run by the Monte-Carlo engine as the page runs them, the interval
// should hold the curve's value in about 380. The count is binomial with sigma
// sqrt(400 0.95 0.05) = 4.4; the accepted band 363..397 is 380 +- 4 sigma. A curve that misses the
// receiver the engine decides (another threshold, the noise mean or the averaging left out) or a
// too narrow interval falls out of it.
#include "common/core/decision_value.h"
#include "common/core/monte_carlo_run.h"
#include "common/core/snr_curve.h"
#include "common/core/wilson_interval.h"
#include "project_one/core/antipodal_curves.h"
#include "project_one/core/antipodal_monte_carlo.h"
#include "project_two/core/on_off_curves.h"
#include "project_two/core/on_off_monte_carlo.h"
#include "tests/core/coverage_bounds.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace trelvane {
namespace {

using testing::kCoveragePoints;
using testing::kLeastCovered;
using testing::kMostCovered;

constexpr int kPulses = 2000;

// How many of the results' error intervals hold `expected`.
int Covered(const std::vector<MonteCarloPointResult>& results, double expected) {
  int covered = 0;
  for (const MonteCarloPointResult& result : results) {
    EXPECT_EQ(result.Counts.Pulses, kPulses);
    const ConfidenceInterval interval = WilsonInterval(result.Counts.Errors, result.Counts.Pulses);
    covered += interval.Low <= expected && expected <= interval.High;
  }
  return covered;
}

// Settings whose expected errors are 3 to 10 %: 70 to 200 errors per point, where the Wilson
// interval's own coverage is close to 95 % and an expectation 12 % off falls out of the band.
TEST(CurveCoverageTest, AntipodalPointsHoldTheCurveAbout95PercentOfRuns) {
  const ReceiverSettings page{2, 0.1, 1.414, 0.6, 1};
  const std::vector<double> snrDb = {3.0};
  for (const CurveThresholdRule rule : {CurveThresholdRule::Fixed, CurveThresholdRule::Best}) {
    const AntipodalCurvePoint point = AntipodalCurve(page, rule, snrDb, kPulses).at(0);
    std::vector<MonteCarloPoint> points;
    points.reserve(kCoveragePoints);
    for (int i = 0; i < kCoveragePoints; ++i) {
      points.push_back(AntipodalMonteCarloPoint(point.Settings, kPulses, 0,
                                                CurvePointSeed(2026, static_cast<std::size_t>(i))));
    }
    const int covered = Covered(RunMonteCarloCurve(points), point.Expected.ErrorRatio);
    EXPECT_GE(covered, kLeastCovered) << point.Expected.ErrorRatio;
    EXPECT_LE(covered, kMostCovered) << point.Expected.ErrorRatio;
  }
}

TEST(CurveCoverageTest, OnOffPointsHoldTheCurveAbout95PercentOfRuns) {
  const ReceiverSettings page{5, -0.2, 5, 2.0, 3, 0.3};
  const std::vector<double> snrDb = {4.0};
  for (const CurveThresholdRule rule : {CurveThresholdRule::Fixed, CurveThresholdRule::Best}) {
    const OnOffCurvePoint point = OnOffCurve(page, rule, snrDb).at(0);
    std::vector<MonteCarloPoint> points;
    points.reserve(kCoveragePoints);
    for (int i = 0; i < kCoveragePoints; ++i) {
      points.push_back(OnOffMonteCarloPoint(point.Settings, kPulses, 0,
                                            CurvePointSeed(2027, static_cast<std::size_t>(i))));
    }
    const int covered = Covered(RunMonteCarloCurve(points), point.ExpectedError);
    EXPECT_GE(covered, kLeastCovered) << point.ExpectedError;
    EXPECT_LE(covered, kMostCovered) << point.ExpectedError;
  }
}

}  // namespace
}  // namespace trelvane
