// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Importance sampling of one normal event: the shift that minimises the estimate's variance, and
// the estimate itself against the exact tail, far out where plain draws would see nothing.
#include "common/core/gaussian_tail.h"
#include "common/core/gaussian_tail_sampling.h"
#include "common/core/snr_curve.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

namespace trelvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The per-pulse second moment of the weighted indicator of [low, high] (standardised) for draws
// shifted by c, integrated numerically from its definition: the integral of f^2 / g over the event.
double SecondMoment(double low, double high, double c) {
  constexpr int kSteps = 20000;
  const double from = std::max(low, c - 12.0);
  const double to = std::min(high, c + 12.0);
  const double h = (to - from) / kSteps;
  double sum = 0;
  for (int i = 0; i <= kSteps; ++i) {
    const double z = from + i * h;
    const double f = std::exp(-z * z / 2);
    const double g = std::exp(-(z - c) * (z - c) / 2);
    sum += (i == 0 || i == kSteps ? 0.5 : 1.0) * f * f / g;
  }
  return sum * h / std::sqrt(2 * std::acos(-1.0));
}

TEST(MinimumVarianceShiftTest, MinimisesTheSecondMomentOfTailsAndZones) {
  struct Case {
    double Low;
    double High;
  };
  // Far and near right tails, a left tail, a zone beside the centre and one around it.
  for (const Case c : {Case{7.0, kInfinity}, Case{2.0, kInfinity}, Case{-0.5, kInfinity},
                       Case{-kInfinity, -4.0}, Case{3.0, 4.0}, Case{-1.0, 1.0}}) {
    const double shift = MinimumVarianceShift(NormalEvent{{0.0, 1.0}, c.Low, c.High});
    const double atShift = SecondMoment(c.Low, c.High, shift);
    for (const double step : {-0.05, 0.05}) {
      EXPECT_LT(atShift, SecondMoment(c.Low, c.High, shift + step)) << c.Low << ".." << c.High;
    }
  }
}

TEST(MinimumVarianceShiftTest, ScalesWithTheLawAndIsNearTheRuleOfThumbFarOut) {
  // 2c = phi(a + c) / Q(a + c) puts c close to a + 1 / (2a) far out.
  const double a = 7.0;
  const double standard = MinimumVarianceShift(NormalEvent{{0.0, 1.0}, a, kInfinity});
  EXPECT_NEAR(standard, a + 1 / (2 * a), 0.02);
  // In deviations, so the same for any centre and deviation; mirrored for the lower tail.
  EXPECT_NEAR(MinimumVarianceShift(NormalEvent{{3.0, -0.5}, 3.0 + 0.5 * a, kInfinity}), standard,
              1e-7);
  EXPECT_NEAR(MinimumVarianceShift(NormalEvent{{1.0, 2.0}, -kInfinity, 1.0 - 2 * a}), -standard,
              1e-7);
  // Nothing to gain: the whole line, an empty event, no deviation.
  EXPECT_EQ(MinimumVarianceShift(NormalEvent{{0.0, 1.0}, -kInfinity, kInfinity}), 0.0);
  EXPECT_EQ(MinimumVarianceShift(NormalEvent{{0.0, 1.0}, 2.0, 1.0}), 0.0);
  EXPECT_EQ(MinimumVarianceShift(NormalEvent{{0.0, 0.0}, 2.0, kInfinity}), 0.0);
}

// Rare tails, a rare zone, and likely events whose rare misses carry the variance: over 100
// seeds each, every estimate meets 10 % within a few hundred pulses and its 95 % interval holds
// the exact probability about 95 times.
TEST(NormalEventEstimateTest, RareAndLikelyEventsMeetTheTargetAndHoldTheExactValue) {
  struct Case {
    double Low;  // in deviations from the centre
    double High;
    double Exact;
  };
  const double far = InverseGaussianQ(1e-12);
  const Case cases[] = {
      {3.0, kInfinity, GaussianQ(3.0)},         {far, kInfinity, 1e-12},
      {-kInfinity, -6.0, GaussianQ(6.0)},       {5.0, 5.5, GaussianInterval(5.0, 5.5)},
      {-5.0, kInfinity, GaussianPhi(5.0)},      {-5.0, 6.0, GaussianInterval(-5.0, 6.0)},
      {-0.5, 0.5, GaussianInterval(-0.5, 0.5)},
  };
  const SamplingTarget target{0.10, 100000};
  const DecisionValueLaw law{0.5, 2.0};
  for (const Case c : cases) {
    const NormalEvent event{law, law.Centre + law.Deviation * c.Low,
                            law.Centre + law.Deviation * c.High};
    int covered = 0;
    for (int i = 0; i < 100; ++i) {
      Xoshiro256PlusPlus engine(
          Xoshiro256PlusPlus::StateFromSeed(CurvePointSeed(41, static_cast<std::size_t>(i))));
      const SampledProbability result = EstimateNormalEvent(event, target, engine);
      EXPECT_TRUE(result.TargetMet);
      EXPECT_LE(result.Pulses, 1500);
      EXPECT_LE(result.StandardError, 0.10 * result.Estimate);
      covered += std::abs(result.Estimate - c.Exact) <= 1.96 * result.StandardError;
    }
    // 95 of 100 expected; sigma 2.2.
    EXPECT_GE(covered, 88) << c.Low << ".." << c.High;
    EXPECT_LE(covered, 100) << c.Low << ".." << c.High;
  }
}

TEST(NormalEventEstimateTest, SameSeedSameBitsAndExactWithoutNoise) {
  const NormalEvent event{{0.0, 1.0}, 5.0, kInfinity};
  const SamplingTarget target{0.05, 100000};
  const auto run = [&](std::uint64_t seed) {
    Xoshiro256PlusPlus engine(Xoshiro256PlusPlus::StateFromSeed(seed));
    return EstimateNormalEvent(event, target, engine);
  };
  const SampledProbability first = run(7);
  const SampledProbability again = run(7);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(first.Estimate),
            std::bit_cast<std::uint64_t>(again.Estimate));
  EXPECT_EQ(first.Pulses, again.Pulses);
  EXPECT_NE(first.Estimate, run(8).Estimate);

  // No deviation: the event holds or not, both ends counted, and nothing is drawn.
  Xoshiro256PlusPlus engine;
  for (const double centre : {1.0, 2.0, 3.0}) {
    const SampledProbability fixed =
        EstimateNormalEvent(NormalEvent{{centre, 0.0}, 1.0, 2.0}, target, engine);
    EXPECT_EQ(fixed.Estimate, centre <= 2.0 ? 1.0 : 0.0);
    EXPECT_EQ(fixed.StandardError, 0.0);
    EXPECT_EQ(fixed.Pulses, 0);
    EXPECT_TRUE(fixed.TargetMet);
  }
}

TEST(NormalEventEstimateTest, StopsAtThePulseLimit) {
  // 1 % relative error of a tail of 1e-9 takes far more than 1000 pulses.
  const NormalEvent event{{0.0, 1.0}, InverseGaussianQ(1e-9), kInfinity};
  Xoshiro256PlusPlus engine;
  const SampledProbability result = EstimateNormalEvent(event, SamplingTarget{0.01, 1050}, engine);
  EXPECT_FALSE(result.TargetMet);
  EXPECT_EQ(result.Pulses, 1000);
  EXPECT_GT(result.Estimate, 0.0);
  EXPECT_GT(result.StandardError, 0.01 * result.Estimate);
}

}  // namespace
}  // namespace trelvane
