// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Project #1's Pe-against-SNR curve: the expectation the Theory page sets a run against, at the
// deviation and threshold of each SNR; the best threshold of the run's receiver; and the
// receivers a Monte-Carlo run decides, against the curve.
#include "common/core/monte_carlo_run.h"
#include "common/core/snr_curve.h"
#include "common/core/wilson_interval.h"
#include "project_one/core/antipodal_curves.h"
#include "project_one/core/antipodal_monte_carlo.h"
#include "theory_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace trelvane {
namespace {

namespace ref = theory_reference;

constexpr int kPulses = 1'000'000;

long double Phi(long double x) { return ref::Q(-x); }

// The expected error ratio of a run with as many +A as -A pulses, in long double: a pulse is
// wrong when its decision value v ~ N(+-A + m, s^2 / n) falls beyond the other threshold, or in
// the zone with its one-sample resend r ~ N(+-A + m, s^2) on the other side of 0.
long double RunErrorRatio(long double a, long double m, long double s, int n, long double g) {
  const long double valueDeviation = s / std::sqrt(static_cast<long double>(n));
  const long double plus = a + m;
  const long double minus = -a + m;
  const long double plusZone =
      g > 0 ? Phi((g - plus) / valueDeviation) - Phi((-g - plus) / valueDeviation) : 0.0L;
  const long double minusZone =
      g > 0 ? Phi((g - minus) / valueDeviation) - Phi((-g - minus) / valueDeviation) : 0.0L;
  const long double plusWrong = Phi((-g - plus) / valueDeviation) + plusZone * Phi(-plus / s);
  const long double minusWrong =
      ref::Q((g - minus) / valueDeviation) + minusZone * ref::Q(-minus / s);
  return (plusWrong + minusWrong) / 2.0L;
}

// At the Simulation page's own deviation the curve is the expectation a "Simulate" run of the
// same pulse count is set against, bit for bit; the fixed rule keeps G1S at every SNR.
TEST(AntipodalCurvesTest, FixedThresholdCurveIsTheRunExpectation) {
  for (const ReceiverSettings& page :
       {ReceiverSettings{2, 0, 2, 1.225, 1}, ReceiverSettings{2, 0.3, 2, 0.8, 3},
        ReceiverSettings{5, -1, 5, 0, 1}, ReceiverSettings{1, 0, 1, 2, 10}}) {
    SCOPED_TRACE(::testing::Message() << "A " << page.PulseValue << " m " << page.MeanS << " G1 "
                                      << page.G1S << " n " << page.SamplesPerPulse);
    const std::vector<double> snrDb = SnrPoints({-5, 15, 5}).SnrDb;
    for (const int pulses : {kPulses, 999}) {
      const std::vector<AntipodalCurvePoint> curve =
          AntipodalCurve(page, CurveThresholdRule::Fixed, snrDb, pulses);
      ASSERT_EQ(curve.size(), snrDb.size());
      // 0 dB: StdS = A, the page's own deviation here.
      const AntipodalCurvePoint& atPage = curve[1];
      EXPECT_EQ(atPage.SnrDb, 0.0);
      EXPECT_EQ(atPage.Settings.StdS, page.StdS);
      const AntipodalRunExpectation expected = ExpectedAntipodalRun(page, pulses);
      EXPECT_EQ(atPage.Expected.ErrorRatio, expected.ErrorRatio);
      EXPECT_EQ(atPage.Expected.SendAgainRatio, expected.SendAgainRatio);
      for (const AntipodalCurvePoint& point : curve) {
        EXPECT_EQ(point.Settings.G1S, page.G1S);
        EXPECT_EQ(point.Settings.MeanS, page.MeanS);
        EXPECT_EQ(point.Settings.SamplesPerPulse, page.SamplesPerPulse);
        EXPECT_EQ(point.Settings.StdS, DeviationAtSnr(page.PulseValue, point.SnrDb));
      }
      // The error falls as the SNR rises.
      for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_LT(curve[i].Expected.ErrorRatio, curve[i - 1].Expected.ErrorRatio);
      }
    }
  }
}

// The curve's error ratio against the independent long double formula, and, with one sample
// and noise of mean 0, against the Theory page's ExactAntipodal Pe.
TEST(AntipodalCurvesTest, CurveAgreesWithTheIndependentFormula) {
  const ReceiverSettings page{2, 0, 1.414, 1.225, 1};
  const std::vector<double> snrDb = SnrPoints({-5, 15, 1}).SnrDb;
  const std::vector<AntipodalCurvePoint> curve =
      AntipodalCurve(page, CurveThresholdRule::Fixed, snrDb, kPulses);
  for (const AntipodalCurvePoint& point : curve) {
    const double s = point.Settings.StdS;
    const auto expected = static_cast<double>(RunErrorRatio(2, 0, s, 1, 1.225));
    const double tolerance = ref::TailTolerance((1.225 + 2) / s);
    EXPECT_NEAR(point.Expected.ErrorRatio, expected, tolerance * expected) << point.SnrDb;
    const double exact = ExactAntipodal(2, s, 1.225).Pe;
    EXPECT_NEAR(point.Expected.ErrorRatio, exact, tolerance * exact) << point.SnrDb;
    const double zone = ExactAntipodal(2, s, 1.225).PQError;
    EXPECT_NEAR(point.Expected.SendAgainRatio, zone, tolerance * zone) << point.SnrDb;
  }
}

// The best G1 of a run's receiver: with one sample the Theory page's best threshold bit for bit;
// with several, the numerical minimum of the run's expected error (the zone narrows by the
// averaging, the resend does not).
TEST(AntipodalCurvesTest, BestThresholdIsTheMinimumOfTheRunsError) {
  for (const double s : {0.3, 1.414, 2.0, 6.0}) {
    const ReceiverSettings one{2, 0, s, 0, 1};
    EXPECT_EQ(BestAntipodalRunThreshold(one), BestAntipodalThreshold(2, s)->Threshold) << s;
  }
  // With a noise mean the minimum is found numerically: it must still be the minimum.
  struct Case {
    int A;
    double M;
    double S;
    int N;
  };
  for (const Case& c : {Case{2, 0, 1.414, 1}, Case{2, 0, 1.414, 4}, Case{1, 0, 3, 5},
                        Case{5, 0, 1.5, 2}, Case{2, 0, 6.3, 100}, Case{2, 0.3, 1.414, 1},
                        Case{2, -0.5, 1.414, 4}, Case{5, 1.0, 1.5, 2}, Case{1, -0.2, 3, 5}}) {
    SCOPED_TRACE(::testing::Message()
                 << "A " << c.A << " m " << c.M << " s " << c.S << " n " << c.N);
    const std::optional<double> best = BestAntipodalRunThreshold({c.A, c.M, c.S, 0, c.N});
    ASSERT_TRUE(best.has_value());
    auto error = [&](long double g) { return RunErrorRatio(c.A, c.M, c.S, c.N, g); };
    const long double range = 2.0L * (c.A + c.S);
    const long double numerical = ref::GoldenSectionMinimum(error, 0.0L, range, range * 1e-12L);
    EXPECT_NEAR(*best, static_cast<double>(numerical), 1e-6 * (c.A + c.S));
    EXPECT_LE(error(*best), error(numerical) * (1.0L + 1e-13L));
  }
  // A negative StdS is the same noise.
  EXPECT_EQ(BestAntipodalRunThreshold({2, 0, -1.5, 0, 3}),
            BestAntipodalRunThreshold({2, 0, 1.5, 0, 3}));
  EXPECT_FALSE(BestAntipodalRunThreshold({0, 0, 1.5, 0, 1}).has_value());
  EXPECT_FALSE(BestAntipodalRunThreshold({2, 0, 0, 0, 1}).has_value());
}

// The best rule puts the best threshold at each SNR and the expectation there.
TEST(AntipodalCurvesTest, BestRuleTakesTheBestThresholdAtEachSnr) {
  const ReceiverSettings page{2, 0.25, 1.414, 1.225, 4};
  const std::vector<double> snrDb = SnrPoints({-10, 20, 2.5}).SnrDb;
  const std::vector<AntipodalCurvePoint> best =
      AntipodalCurve(page, CurveThresholdRule::Best, snrDb, kPulses);
  const std::vector<AntipodalCurvePoint> fixed =
      AntipodalCurve(page, CurveThresholdRule::Fixed, snrDb, kPulses);
  ASSERT_EQ(best.size(), snrDb.size());
  for (std::size_t i = 0; i < best.size(); ++i) {
    ReceiverSettings settings = fixed[i].Settings;
    settings.G1S = *BestAntipodalRunThreshold(settings);
    EXPECT_EQ(best[i].Settings.G1S, settings.G1S);
    const AntipodalRunExpectation expected = ExpectedAntipodalRun(settings, kPulses);
    EXPECT_EQ(best[i].Expected.ErrorRatio, expected.ErrorRatio);
    EXPECT_EQ(best[i].Expected.SendAgainRatio, expected.SendAgainRatio);
  }
}

// A noise mean of +-A (or more) makes Pe flat in G1: the pulse sitting on 0 errs half the time
// whatever the zone, and at high SNR the rest of Pe falls below what a double resolves. Among
// equally good thresholds the smallest is taken at every SNR, so the best G1 and the send-again
// ratio fall steadily with the SNR instead of jumping between equal minima; and the threshold
// taken is still as good as the best of a fine scan.
TEST(AntipodalCurvesTest, FlatMinimumTakesTheSmallestThresholdAtEverySnr) {
  const std::vector<double> snrDb = SnrPoints({10, 40, 0.25}).SnrDb;
  for (const double m : {1.0, 1.5, 2.0, -1.0}) {
    for (const int n : {1, 5}) {
      SCOPED_TRACE(::testing::Message() << "m " << m << " n " << n);
      const ReceiverSettings page{1, m, 1, 0.5, n};
      const std::vector<AntipodalCurvePoint> curve =
          AntipodalCurve(page, CurveThresholdRule::Best, snrDb, kPulses);
      ASSERT_EQ(curve.size(), snrDb.size());
      for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_LE(curve[i].Settings.G1S, curve[i - 1].Settings.G1S) << curve[i].SnrDb;
        // Where nearly every pulse of one kind is resent, the ratio wavers about 1/2 by far less
        // than a chart shows, with the last digits of the threshold.
        EXPECT_LE(curve[i].Expected.SendAgainRatio,
                  curve[i - 1].Expected.SendAgainRatio * (1.0 + 1e-6))
            << curve[i].SnrDb;
      }
      for (const AntipodalCurvePoint& point : {curve.front(), curve[curve.size() / 2]}) {
        const double s = point.Settings.StdS;
        auto error = [&](double g) { return RunErrorRatio(1, m, s, n, g); };
        long double lowest = error(0.0);
        for (int i = 1; i <= 4000; ++i) lowest = std::min(lowest, error(i * (2.0 + m) / 4000));
        EXPECT_LE(error(point.Settings.G1S), lowest * (1.0L + 1e-11L)) << point.SnrDb;
      }
    }
  }
}

// The receivers a run decides are the curve's: seeded million-pulse points fall within five
// binomial sigmas of the curve, their resends too, under both rules and several samples.
TEST(AntipodalCurvesTest, MonteCarloPointsFollowTheCurve) {
  const ReceiverSettings page{2, 0.2, 1.414, 1.0, 3};
  const std::vector<double> snrDb = {-3, 2, 6};
  for (const CurveThresholdRule rule : {CurveThresholdRule::Fixed, CurveThresholdRule::Best}) {
    const std::vector<AntipodalCurvePoint> curve = AntipodalCurve(page, rule, snrDb, kPulses);
    std::vector<MonteCarloPoint> points;
    for (std::size_t i = 0; i < curve.size(); ++i) {
      const ReceiverSettings receiver = curve[i].Settings;
      EXPECT_EQ(receiver.StdS, curve[i].Settings.StdS);
      EXPECT_EQ(receiver.G1S, curve[i].Settings.G1S);
      points.push_back(AntipodalMonteCarloPoint(receiver, kPulses, 0, CurvePointSeed(99, i)));
    }
    const std::vector<MonteCarloPointResult> results = RunMonteCarloCurve(points);
    for (std::size_t i = 0; i < curve.size(); ++i) {
      const MonteCarloCounts& counts = results[i].Counts;
      ASSERT_EQ(counts.Pulses, kPulses);
      for (const auto& [count, p] :
           {std::pair{counts.Errors, curve[i].Expected.ErrorRatio},
            std::pair{counts.SendAgainRequests, curve[i].Expected.SendAgainRatio}}) {
        const double sigma = std::sqrt(p * (1 - p) / kPulses);
        EXPECT_NEAR(static_cast<double>(count) / kPulses, p, 5 * sigma) << curve[i].SnrDb;
      }
    }
  }
}

}  // namespace
}  // namespace trelvane
