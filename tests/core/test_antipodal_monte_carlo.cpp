// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/monte_carlo_run.h"
#include "common/core/ziggurat_normal.h"
#include "project_one/core/antipodal_monte_carlo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace trelvane {
namespace {

// The pulses of a point that crosses two block boundaries and ends on an odd count, so that the
// pulse parity must carry over from block to block.
constexpr std::int64_t kPulses = 2 * kMonteCarloBlockPulses + 3;
constexpr std::int64_t kPlusPulses = kPulses / 2 + 1;  // even pulses 0, 2, ..., kPulses - 1
constexpr std::int64_t kMinusPulses = kPulses / 2;

MonteCarloPointResult RunPoint(const ReceiverSettings& settings, std::int64_t pulses,
                               std::uint64_t seed = 1) {
  return RunMonteCarloPoint(AntipodalMonteCarloPoint(settings, pulses, 0, seed), 2);
}

// Without noise every pulse of a level has the same fate, so the counts follow from the two
// levels' outcomes.
struct AntipodalNoiselessCase {
  const char* Name;
  int PulseValue;
  double Mean;
  double G;
  int SamplesPerPulse;
  bool PlusWrong;
  bool PlusResent;
  bool MinusWrong;
  bool MinusResent;
};

class AntipodalMonteCarloNoiselessTest : public ::testing::TestWithParam<AntipodalNoiselessCase> {};

TEST_P(AntipodalMonteCarloNoiselessTest, DecidesEachLevelAsTheRulesSay) {
  const AntipodalNoiselessCase& c = GetParam();
  ReceiverSettings settings;
  settings.PulseValue = c.PulseValue;
  settings.MeanS = c.Mean;
  settings.StdS = 0;
  settings.G1S = c.G;
  settings.SamplesPerPulse = c.SamplesPerPulse;
  const MonteCarloPointResult result = RunPoint(settings, kPulses);
  EXPECT_EQ(result.Counts.Pulses, kPulses);
  EXPECT_EQ(result.Counts.Errors, kPlusPulses * c.PlusWrong + kMinusPulses * c.MinusWrong);
  EXPECT_EQ(result.Counts.SendAgainRequests,
            kPlusPulses * c.PlusResent + kMinusPulses * c.MinusResent);
  EXPECT_EQ(result.Counts.OnPulses, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AntipodalMonteCarloNoiselessTest,
    ::testing::Values(
        // name, A, m, g, samples/pulse, +A wrong, +A resent, -A wrong, -A resent
        AntipodalNoiselessCase{"ClearOfTheZone", 2, 0, 1.225, 1, false, false, false, false},
        AntipodalNoiselessCase{"ThresholdsAreInclusive", 2, 0, 2, 1, false, false, false, false},
        AntipodalNoiselessCase{"BothLevelsInTheZoneResendCorrectly", 2, 0, 2.5, 1, false, true,
                               false, true},
        // +A pulses land on 0 in the zone and their resend on exactly 0: decided +A.
        AntipodalNoiselessCase{"ResendOfZeroDecidesPlus", 2, -2, 10, 1, false, true, false, true},
        // -A pulses land on 0: the resend of 0 decides +A, wrongly.
        AntipodalNoiselessCase{"ResendOfZeroIsWrongForMinus", 2, 2, 10, 1, false, true, true, true},
        AntipodalNoiselessCase{"MeanPushesPlusBelowMinusG", 2, -3, 0.5, 1, true, false, false,
                               false},
        // v = 0 is above a negative g: +A at once, no zone between g and -g.
        AntipodalNoiselessCase{"NegativeGHasNoZone", 2, 2, -1, 1, false, false, true, false},
        AntipodalNoiselessCase{"ZeroGDecidesZeroAsPlus", 2, 2, 0, 1, false, false, true, false},
        AntipodalNoiselessCase{"ZeroGMinusBelowZero", 2, -2, 0, 1, false, false, false, false},
        // Both levels are 0: every pulse is resent, none is wrong.
        AntipodalNoiselessCase{"ZeroAmplitudeIsNeverWrong", 0, 0, 1, 1, false, true, false, true},
        // A sample of +A is 1 + (-0.01) = 0.99; 0.99 + 0.99 + 0.99, / 3 = 0.9899999999999999 <
        // 0.99: summed in order and divided, three samples fall into the zone where one does not
        // (-A's samples, -1.01, stay below -0.99 either way).
        AntipodalNoiselessCase{"MeanOfSamplesIsSummedThenDivided", 1, -0.01, 0.99, 3, false, true,
                               false, false},
        AntipodalNoiselessCase{"OneSampleOfTheSameLevelIsDecided", 1, -0.01, 0.99, 1, false, false,
                               false, false}),
    [](const ::testing::TestParamInfo<AntipodalNoiselessCase>& caseInfo) {
      return caseInfo.param.Name;
    });

// A plain implementation of the documented draw order, one pulse at a time with the resends of each
// batch kept in a list; the kernel must give exactly its counts.
MonteCarloCounts PlainAntipodalBlock(const ReceiverSettings& s, Xoshiro256PlusPlus engine,
                                     std::int64_t firstPulse, std::int64_t pulseCount) {
  const ZigguratNormal normal;
  MonteCarloCounts counts;
  counts.Pulses = pulseCount;
  for (std::int64_t batch = 0; batch < pulseCount; batch += kAntipodalResendBatch) {
    std::vector<std::int64_t> resends;
    const std::int64_t end = std::min(pulseCount, batch + kAntipodalResendBatch);
    for (std::int64_t i = batch; i < end; ++i) {
      const std::int64_t p = firstPulse + i;
      const double level = p % 2 == 0 ? s.PulseValue : -s.PulseValue;
      double sum = 0;
      for (int j = 0; j < s.SamplesPerPulse; ++j)
        sum += level + (s.MeanS + s.StdS * normal(engine));
      const double v = sum / s.SamplesPerPulse;
      if (v >= s.G1S) {
        counts.Errors += level != s.PulseValue ? 1 : 0;
      } else if (v <= -s.G1S) {
        counts.Errors += level != -s.PulseValue ? 1 : 0;
      } else {
        resends.push_back(p);
      }
    }
    for (const std::int64_t p : resends) {
      const double level = p % 2 == 0 ? s.PulseValue : -s.PulseValue;
      const double again = level + (s.MeanS + s.StdS * normal(engine));
      const double decided = again >= 0 ? s.PulseValue : -s.PulseValue;
      counts.Errors += decided != level ? 1 : 0;
      ++counts.SendAgainRequests;
    }
  }
  return counts;
}

TEST(AntipodalMonteCarloTest, BlockMatchesAPlainImplementationOfTheDrawOrder) {
  struct Case {
    int A;
    double M, S, G;
    int Samples;
    std::int64_t First, Count;
  };
  for (const Case& c :
       {Case{2, 0, 1.414, 1.225, 1, 0, 10'000},
        Case{2, 0.3, 2.5, 1.5, 1, 1, 10'001},  // odd first pulse
        Case{3, -0.2, 4, 0.8, 5, 65536, 3'000}, Case{2, 0, 1, -0.5, 2, 0, 5'000},  // no zone
        Case{1, 0, 3, 50, 1, 7, 777}}) {  // every pulse resent
    ReceiverSettings settings{c.A, c.M, c.S, c.G, c.Samples};
    const Xoshiro256PlusPlus start(Xoshiro256PlusPlus::StateFromSeed(99));
    Xoshiro256PlusPlus engine = start;
    const MonteCarloCounts fast = DecideAntipodalBlock(settings, engine, c.First, c.Count);
    EXPECT_EQ(fast, PlainAntipodalBlock(settings, start, c.First, c.Count))
        << "A " << c.A << " s " << c.S << " g " << c.G << " samples " << c.Samples;
    EXPECT_GT(fast.Errors, 0);
  }
}

double Phi(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

// The error and resend rates of a seeded million pulses against their probabilities for zero mean:
// an error is v <= -g for +A (by symmetry the same for -A), or a resend that falls below 0;
// within five standard errors of a binomial count.
TEST(AntipodalMonteCarloTest, RatesAgreeWithTheirProbabilities) {
  struct Case {
    int A;
    double S, G;
  };
  for (const Case& c : {Case{2, 1.414, 1.225}, Case{2, 2, 1e9}, Case{1, 0.5, 0.25}}) {
    ReceiverSettings settings{c.A, 0, c.S, c.G, 1};
    constexpr std::int64_t kN = 1'000'000;
    const MonteCarloCounts counts = RunPoint(settings, kN, 7).Counts;
    const double zone = Phi((c.G - c.A) / c.S) - Phi((-c.G - c.A) / c.S);
    const double error = Phi((-c.G - c.A) / c.S) + zone * Phi(-c.A / c.S);
    const auto within = [&](std::int64_t count, double p) {
      const double tolerance = 5 * std::sqrt(kN * p * (1 - p)) + 1;
      EXPECT_NEAR(static_cast<double>(count), kN * p, tolerance) << "A " << c.A << " s " << c.S;
    };
    within(counts.Errors, error);
    within(counts.SendAgainRequests, zone);
  }
}

}  // namespace
}  // namespace trelvane
