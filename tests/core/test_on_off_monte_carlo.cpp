// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/monte_carlo_run.h"
#include "common/core/ziggurat_normal.h"
#include "project_two/core/on_off_monte_carlo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace trelvane {
namespace {

constexpr std::int64_t kPulses = 2 * kMonteCarloBlockPulses + 3;

MonteCarloPointResult RunPoint(const ReceiverSettings& settings, std::int64_t pulses,
                               std::uint64_t seed = 1) {
  return RunMonteCarloPoint(OnOffMonteCarloPoint(settings, pulses, 0, seed), 2);
}

// Without noise each level is decided one way; which pulses are on is still drawn.
struct NoiselessCase {
  const char* Name;
  int PulseValue;
  double P1;
  double Mean;
  double G;
  int SamplesPerPulse;
  bool OnWrong;
  bool OffWrong;
};

class OnOffMonteCarloNoiselessTest : public ::testing::TestWithParam<NoiselessCase> {};

TEST_P(OnOffMonteCarloNoiselessTest, DecidesEachLevelAsTheRulesSay) {
  const NoiselessCase& c = GetParam();
  ReceiverSettings settings{.PulseValue = c.PulseValue,
                            .MeanS = c.Mean,
                            .StdS = 0,
                            .G1S = c.G,
                            .SamplesPerPulse = c.SamplesPerPulse,
                            .P1S = c.P1};
  const MonteCarloCounts counts = RunPoint(settings, kPulses).Counts;
  EXPECT_EQ(counts.Pulses, kPulses);
  const std::int64_t on = counts.OnPulses;
  EXPECT_EQ(counts.Errors, on * c.OnWrong + (kPulses - on) * c.OffWrong);
  EXPECT_EQ(counts.SendAgainRequests, 0);
  if (c.P1 == 0) {
    EXPECT_EQ(on, 0);
  } else if (c.P1 == 1) {
    EXPECT_EQ(on, kPulses);
  } else {  // both kinds occur, so both outcomes are really checked
    EXPECT_GT(on, 0);
    EXPECT_LT(on, kPulses);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnOffMonteCarloNoiselessTest,
    ::testing::Values(
        // name, A, P1, m, g, samples/pulse, on wrong, off wrong
        NoiselessCase{"HalfwayThreshold", 5, 0.5, 0, 2.5, 1, false, false},
        NoiselessCase{"ThresholdIsInclusive", 5, 0.32, 0, 5, 1, false, false},
        NoiselessCase{"ZeroThresholdTakesOffAsOn", 5, 0.5, 0, 0, 1, false, true},
        NoiselessCase{"ThresholdAboveTheOnLevel", 5, 0.5, 0, 5.5, 1, true, false},
        NoiselessCase{"NegativeThresholdDecidesAllOn", 5, 0.7, 0, -1, 1, false, true},
        NoiselessCase{"MeanLiftsOffToTheThreshold", 5, 0.5, 2.5, 2.5, 1, false, true},
        NoiselessCase{"PriorZeroNeverOn", 5, 0, 0, 2.5, 1, false, false},
        NoiselessCase{"PriorOneAlwaysOn", 5, 1, 0, 2.5, 1, false, false},
        NoiselessCase{"ZeroAmplitudeIsNeverWrong", 0, 0.5, 0, 0, 1, false, false},
        // A sample of an on pulse is 1 + (-0.01) = 0.99; three of them average to
        // 0.9899999999999999 < 0.99 (summed, then divided).
        NoiselessCase{"MeanOfSamplesIsSummedThenDivided", 1, 0.5, -0.01, 0.99, 3, true, false},
        NoiselessCase{"OneSampleOfTheSameLevelIsDecided", 1, 0.5, -0.01, 0.99, 1, false, false}),
    [](const ::testing::TestParamInfo<NoiselessCase>& caseInfo) { return caseInfo.param.Name; });

// A plain implementation of the documented draw order: per pulse one output for the prior, then
// the samples; the kernel must give exactly its counts.
MonteCarloCounts PlainOnOffBlock(const ReceiverSettings& s, Xoshiro256PlusPlus engine,
                                 std::int64_t pulseCount) {
  const ZigguratNormal normal;
  MonteCarloCounts counts;
  counts.Pulses = pulseCount;
  for (std::int64_t p = 0; p < pulseCount; ++p) {
    const double u = static_cast<double>(engine() >> 11) / 9007199254740992.0;  // 2^53
    const bool on = u < s.P1S;
    const double level = on ? s.PulseValue : 0.0;
    double sum = 0;
    for (int j = 0; j < s.SamplesPerPulse; ++j) sum += level + (s.MeanS + s.StdS * normal(engine));
    const double decided = sum / s.SamplesPerPulse >= s.G1S ? s.PulseValue : 0.0;
    counts.Errors += decided != level ? 1 : 0;
    counts.OnPulses += on ? 1 : 0;
  }
  return counts;
}

TEST(OnOffMonteCarloTest, BlockMatchesAPlainImplementationOfTheDrawOrder) {
  struct Case {
    int A;
    double P1, M, S, G;
    int Samples;
  };
  for (const Case& c : {Case{5, 0.5, 0, 1.414, 2.5, 1}, Case{5, 0.32, 0.4, 3, 1.7, 1},
                        Case{2, 0.9, -0.1, 2, 1, 4}, Case{4, 1e-3, 0, 2, 2, 1}}) {
    ReceiverSettings settings{.PulseValue = c.A,
                              .MeanS = c.M,
                              .StdS = c.S,
                              .G1S = c.G,
                              .SamplesPerPulse = c.Samples,
                              .P1S = c.P1};
    const Xoshiro256PlusPlus start(Xoshiro256PlusPlus::StateFromSeed(5));
    Xoshiro256PlusPlus engine = start;
    const MonteCarloCounts fast = DecideOnOffBlock(settings, engine, 0, 20'000);
    EXPECT_EQ(fast, PlainOnOffBlock(settings, start, 20'000)) << "P1 " << c.P1 << " s " << c.S;
    EXPECT_GT(fast.Errors, 0);
  }
}

double Q(double x) { return 0.5 * std::erfc(x / std::sqrt(2.0)); }

// Seeded million-pulse rates against P1 Q((A - g) / s) + (1 - P1) Q(g / s) for zero mean, and the
// share of on pulses against P1, within five standard errors of a binomial count.
TEST(OnOffMonteCarloTest, RatesAgreeWithTheirProbabilities) {
  struct Case {
    int A;
    double P1, S, G;
  };
  for (const Case& c : {Case{5, 0.5, 1.414, 2.5}, Case{5, 0.32, 2, 3.1}, Case{2, 0.9, 1, 0.4}}) {
    ReceiverSettings settings{
        .PulseValue = c.A, .MeanS = 0, .StdS = c.S, .G1S = c.G, .SamplesPerPulse = 1, .P1S = c.P1};
    constexpr std::int64_t kN = 1'000'000;
    const MonteCarloCounts counts = RunPoint(settings, kN, 3).Counts;
    const double error = c.P1 * Q((c.A - c.G) / c.S) + (1 - c.P1) * Q(c.G / c.S);
    const auto within = [&](std::int64_t count, double p) {
      const double tolerance = 5 * std::sqrt(kN * p * (1 - p)) + 1;
      EXPECT_NEAR(static_cast<double>(count), kN * p, tolerance) << "P1 " << c.P1 << " s " << c.S;
    };
    within(counts.Errors, error);
    within(counts.OnPulses, c.P1);
  }
}

}  // namespace
}  // namespace trelvane
