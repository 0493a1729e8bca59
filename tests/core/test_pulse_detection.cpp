// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/pulse_detection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace trelvane {
namespace {

TEST(SampleCountFitsTest, AcceptsOnlyWholePulses) {
  struct Case {
    int Samples;
    int Length;
    bool Fits;
  };
  for (const Case& c : {Case{10000, 5, true}, Case{10000, 7, false}, Case{10050, 20, false},
                        Case{10, 10, true}, Case{5000000, 100, true}, Case{10, 0, false}}) {
    EXPECT_EQ(SampleCountFits(c.Samples, c.Length), c.Fits) << c.Samples << " / " << c.Length;
  }
}

// The reporter skips ahead to the next change of percentage; it must report exactly the values a
// pulse-by-pulse evaluation of round-half-even(p / N * 100) reports.
TEST(ProgressReporterTest, ReportsEveryChangeOfTheRoundedPercentageOnce) {
  for (const int pulseCount : {1, 2, 3, 7, 8, 199, 200, 201, 999, 1000, 12345, 1000000}) {
    std::vector<int> expected;
    for (int p = 0; p < pulseCount; ++p) {
      const int percent = static_cast<int>(
          std::nearbyint(static_cast<double>(p) / static_cast<double>(pulseCount) * 100.0));
      if (expected.empty() || expected.back() != percent) expected.push_back(percent);
    }
    std::vector<int> reported;
    const ProgressCallback callback = [&](int percent) { reported.push_back(percent); };
    ProgressReporter reporter(pulseCount, callback);
    for (int p = 0; p < pulseCount; ++p) reporter.PulseDecided(p);
    EXPECT_EQ(reported, expected) << pulseCount << " pulses";
    EXPECT_LE(reported.size(), 101U);
  }
}

TEST(ProgressReporterTest, TieGoesToTheEvenPercentage) {
  // 1 / 8 * 100 = 12.5 and 3 / 8 * 100 = 37.5 exactly.
  EXPECT_EQ(GaugeProgress(1, 8), 12);
  EXPECT_EQ(GaugeProgress(3, 8), 38);
  EXPECT_EQ(GaugeProgress(999999, 1000000), 100);
}

struct ValuesCase {
  const char* Name;
  SampleArray Received;  // two pulses of length 5
  int SamplesPerPulse;
  SampleArray Expected;  // v(0), v(1)
};

class PulseDecisionValuesTest : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(PulseDecisionValuesTest, FirstSampleOrMeanOfTheLeadingSamples) {
  const ValuesCase& c = GetParam();
  SampleArray received = c.Received;
  PulseDecisionValues<double> values(std::span<double>(received), 5, c.SamplesPerPulse);
  values.Build(0, 2);
  EXPECT_EQ(values[0], c.Expected[0]);
  EXPECT_EQ(values[1], c.Expected[1]);
  EXPECT_EQ(values.PulseMeans().size(), c.SamplesPerPulse == 1 ? 0U : 2U);

  // A later block replaces the means but still indexes by pulse.
  if (c.SamplesPerPulse > 1) {
    values.Build(1, 2);
    EXPECT_EQ(values[1], c.Expected[1]);
    EXPECT_EQ(values.PulseMeans().size(), 1U);
  }

  // A resend writes the slot: the first sample itself, or only the mean.
  values[1] = -7.0;
  EXPECT_EQ(values[1], -7.0);
  SampleArray expectedReceived = c.Received;
  if (c.SamplesPerPulse == 1) expectedReceived[5] = -7.0;
  EXPECT_EQ(received, expectedReceived);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PulseDecisionValuesTest,
    ::testing::Values(
        ValuesCase{"FirstSample", {1, 2, 3, 4, 5, 10, 20, 30, 40, 50}, 1, {1, 10}},
        ValuesCase{"LeadingThree", {1, 2, 3, 4, 5, 10, 20, 30, 40, 50}, 3, {2, 20}},
        ValuesCase{"WholePulse", {1, 2, 3, 4, 5, 10, 20, 30, 40, 50}, 5, {3, 30}},
        ValuesCase{"NeverBeyondThePulse", {1, 2, 3, 4, 5, 10, 20, 30, 40, 50}, 9, {3, 30}},
        // Summed in sample order: 2^53 + 1 rounds back to 2^53 (ties to even), so the sum is 0,
        // where adding the ones first would keep them and give a mean of 0.5.
        ValuesCase{"SummedInOrder", {0x1p53, 1, 1, -0x1p53, 0, 0, 0, 0, 0, 4}, 4, {0, 0}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// Decisions are made by the threshold 0 on received; the count compares the reconstruction with
// signal sample by sample.
TEST(DecideEveryPulseTest, RepeatsDecisionsAndCountsWrongSamplesPerPulse) {
  const SampleArray received = {1, 1, 1, 1, 1, -1, -1, -1, -1, -1, 1, 1, 1, 1, 1};
  // Pulse 1 is wrong in all 5 samples; pulse 2 in 2 of them, which the integer division drops.
  const SampleArray signal = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, -2, -2};
  DecisionArray decisions;
  DecisionArray reconstructed(1, 99);
  DetectionRun<const double> run(received.size(), 5, 1, {decisions, reconstructed}, {});
  const DetectionResult result =
      DecideEveryPulse(run, std::span<const double>(signal), std::span<const double>(received),
                       [](int, const double& v) -> std::int32_t { return v >= 0 ? 2 : -2; });
  EXPECT_EQ(decisions, (DecisionArray{2, -2, 2}));
  EXPECT_EQ(reconstructed, (DecisionArray{2, 2, 2, 2, 2, -2, -2, -2, -2, -2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(result.PulseCount, 3);
  EXPECT_EQ(result.TotalErrors, 1);
  EXPECT_EQ(result.MeanError, 1.0 / 3.0);
}

}  // namespace
}  // namespace trelvane
