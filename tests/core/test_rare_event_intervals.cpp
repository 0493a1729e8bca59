// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The incomplete beta function against independent sums, and the rare-event bounds and intervals
// against plain Bernoulli simulation at a known probability: over 400 seeded points each 95 %
// statement should hold in 363..397 (380 +- 4 sigma of a binomial count), where the setting makes
// it exact rather than conservative.
#include "common/core/incomplete_beta.h"
#include "common/core/rare_event_intervals.h"
#include "common/core/snr_curve.h"
#include "common/core/xoshiro256.h"
#include "tests/core/coverage_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace trelvane {
namespace {

using testing::kCoveragePoints;
using testing::kLeastCovered;
using testing::kMostCovered;

// P(Binomial(n, p) >= k) summed term by term, each term from the one before it:
// I_p(k, n - k + 1) by another road.
double BinomialAtLeast(int k, int n, double p) {
  double logTerm = n * std::log1p(-p);  // j = 0
  double sum = 0;
  for (int j = 0; j <= n; ++j) {
    if (j >= k) sum += std::exp(logTerm);
    logTerm += std::log(static_cast<double>(n - j) / (j + 1)) + std::log(p) - std::log1p(-p);
  }
  return sum;
}

TEST(IncompleteBetaTest, MatchesBinomialTailsAndClosedForms) {
  struct Case {
    int K;
    int N;
    double P;
  };
  for (const Case c : {Case{1, 1, 0.3}, Case{3, 7, 0.3}, Case{5, 40, 0.02}, Case{20, 60, 0.5},
                       Case{2, 1000, 1e-4}, Case{50, 120, 0.4}, Case{1, 5000, 1e-6}}) {
    const double expected = BinomialAtLeast(c.K, c.N, c.P);
    EXPECT_NEAR(RegularizedIncompleteBeta(c.K, c.N - c.K + 1, c.P), expected, 1e-10 * expected)
        << c.K << " of " << c.N << " at " << c.P;
  }
  // I_x(1, b) = 1 - (1 - x)^b and I_x(a, 1) = x^a; the two sides of the symmetry agree at 1/2.
  EXPECT_NEAR(RegularizedIncompleteBeta(1, 2.5, 0.2), 1 - std::pow(0.8, 2.5), 1e-15);
  EXPECT_NEAR(RegularizedIncompleteBeta(3.5, 1, 0.7), std::pow(0.7, 3.5), 1e-15);
  EXPECT_NEAR(RegularizedIncompleteBeta(7, 7, 0.5), 0.5, 1e-15);
  EXPECT_EQ(RegularizedIncompleteBeta(2, 3, -0.5), 0.0);
  EXPECT_EQ(RegularizedIncompleteBeta(2, 3, 1.5), 1.0);
  EXPECT_TRUE(std::isnan(RegularizedIncompleteBeta(0, 3, 0.5)));
}

TEST(IncompleteBetaTest, InverseFindsTheQuantileAlsoFarInTheTail) {
  struct Case {
    double A;
    double B;
    double Probability;
  };
  for (const Case c : {Case{1, 1, 0.3}, Case{3, 5, 0.025}, Case{10, 1e6, 0.975}, Case{2, 1e12, 0.5},
                       Case{0.5, 0.5, 0.9}, Case{40, 3, 1e-8}}) {
    const double x = InverseRegularizedIncompleteBeta(c.A, c.B, c.Probability);
    EXPECT_NEAR(RegularizedIncompleteBeta(c.A, c.B, x), c.Probability, 1e-9 * c.Probability)
        << c.A << ", " << c.B;
  }
  // Beta(1, b): x = 1 - (1 - p)^(1 / b), near 1e-12 for b = 1e12 and p = 1 - 1/e.
  const double tiny = InverseRegularizedIncompleteBeta(1, 1e12, -std::expm1(-1.0));
  EXPECT_NEAR(tiny, 1e-12, 1e-20);
  EXPECT_EQ(InverseRegularizedIncompleteBeta(2, 3, 0), 0.0);
  EXPECT_EQ(InverseRegularizedIncompleteBeta(2, 3, 1), 1.0);
  EXPECT_TRUE(std::isnan(InverseRegularizedIncompleteBeta(2, 3, 1.5)));
}

// A Bernoulli trial of probability p from one engine word.
bool Trial(Xoshiro256PlusPlus& engine, double p) {
  return static_cast<double>(engine() >> 11) * 0x1p-53 < p;
}

TEST(ZeroErrorUpperBoundTest, KnownValues) {
  EXPECT_NEAR(ZeroErrorUpperBound95(1), 0.95, 1e-15);
  EXPECT_NEAR(ZeroErrorUpperBound95(100), 1 - std::pow(0.05, 0.01), 1e-16);
  // Near 3 / N far out, with its digits kept.
  EXPECT_NEAR(ZeroErrorUpperBound95(1'000'000'000'000), -std::log(0.05) * 1e-12, 1e-22);
  EXPECT_EQ(ZeroErrorUpperBound95(0), 1.0);
}

// With N the least pulse count at which p lies above the bound, no error in N pulses happens with
// a chance just under 5 %: the bound then misses p about 5 % of the points. At 0.8 of the bound
// it may never miss it.
TEST(ZeroErrorUpperBoundTest, CoversTheProbabilityOfPlainRuns) {
  constexpr double kP = 1e-3;
  const auto pulses = static_cast<long long>(std::ceil(std::log(0.05) / std::log1p(-kP)));
  ASSERT_LT(ZeroErrorUpperBound95(pulses), kP);
  ASSERT_GE(ZeroErrorUpperBound95(pulses - 1), kP);
  struct Case {
    double P;
    int LeastCovered;
    int MostCovered;
  };
  const double below = 0.8 * ZeroErrorUpperBound95(pulses);
  for (const Case c :
       {Case{kP, kLeastCovered, kMostCovered}, Case{below, kCoveragePoints, kCoveragePoints}}) {
    int covered = 0;
    for (int i = 0; i < kCoveragePoints; ++i) {
      Xoshiro256PlusPlus engine(
          Xoshiro256PlusPlus::StateFromSeed(CurvePointSeed(31, static_cast<std::size_t>(i))));
      long long errors = 0;
      for (long long n = 0; n < pulses; ++n) errors += Trial(engine, c.P);
      // A point with errors is no zero-error point: its bound, whatever it is, is not this one.
      covered += errors > 0 || c.P <= ZeroErrorUpperBound95(pulses);
    }
    EXPECT_GE(covered, c.LeastCovered) << c.P;
    EXPECT_LE(covered, c.MostCovered) << c.P;
  }
}

TEST(StoppedAtErrorsIntervalTest, CoversTheProbabilityOfPlainRunsStoppedAtKErrors) {
  struct Case {
    long long Errors;
    double P;
  };
  for (const Case c : {Case{1, 0.01}, Case{5, 1e-3}, Case{20, 2e-3}}) {
    int covered = 0;
    for (int i = 0; i < kCoveragePoints; ++i) {
      Xoshiro256PlusPlus engine(
          Xoshiro256PlusPlus::StateFromSeed(CurvePointSeed(37, static_cast<std::size_t>(i))));
      long long errors = 0;
      long long pulses = 0;
      while (errors < c.Errors) {
        ++pulses;
        errors += Trial(engine, c.P);
      }
      const ConfidenceInterval interval = StoppedAtErrorsInterval95(errors, pulses);
      covered += Holds(interval, c.P);
    }
    EXPECT_GE(covered, kLeastCovered) << c.Errors << " errors at " << c.P;
    EXPECT_LE(covered, kMostCovered) << c.Errors << " errors at " << c.P;
  }
}

TEST(StoppedAtErrorsIntervalTest, EdgesAndKnownValues) {
  // One error at the first pulse: high is 1, low solves p = 0.025.
  const ConfidenceInterval first = StoppedAtErrorsInterval95(1, 1);
  EXPECT_NEAR(first.Low, 0.025, 1e-14);
  EXPECT_EQ(first.High, 1.0);
  // One error at pulse n: low solves 1 - (1 - p)^n = 0.025, high (1 - p)^(n - 1) = 0.025.
  const ConfidenceInterval geometric = StoppedAtErrorsInterval95(1, 1000);
  EXPECT_NEAR(geometric.Low, -std::expm1(std::log(0.975) / 1000), 1e-13);
  EXPECT_NEAR(geometric.High, -std::expm1(std::log(0.025) / 999), 1e-13);
  // Far out the interval keeps its relative width: 10 errors in 1e13 pulses.
  const ConfidenceInterval far = StoppedAtErrorsInterval95(10, 10'000'000'000'000);
  EXPECT_GT(far.Low, 0.4e-12);
  EXPECT_LT(far.Low, 0.6e-12);
  EXPECT_GT(far.High, 1.6e-12);
  EXPECT_LT(far.High, 2.0e-12);
}

TEST(RareEventPrecisionTest, RelativeErrorAndPlainPulses) {
  EXPECT_DOUBLE_EQ(RelativeError(2e-9, 1e-10), 0.05);
  EXPECT_EQ(RelativeError(0, 1e-10), std::numeric_limits<double>::infinity());
  // 10 % at 1e-6 takes about 1e8 plain pulses; at 1/2, 100.
  EXPECT_DOUBLE_EQ(PlainPulsesForSamePrecision(1e-6, 0.1), (1 - 1e-6) / 1e-8);
  EXPECT_DOUBLE_EQ(PlainPulsesForSamePrecision(0.5, 0.1), 100.0);
  EXPECT_EQ(PlainPulsesForSamePrecision(1, 0.1), 0.0);
  EXPECT_EQ(PlainPulsesForSamePrecision(0, 0.1), std::numeric_limits<double>::infinity());
  EXPECT_EQ(PlainPulsesForSamePrecision(1e-3, 0), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace trelvane
