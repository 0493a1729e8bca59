// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The expected outcome of a "Simulate" run against the simulation cores themselves: a
// million-pulse run per setting within 5 sigma, the Wilson interval's coverage over many small
// seeded runs, and the deterministic limit exactly.
#include "common/core/decision_value.h"
#include "common/core/random_generator.h"
#include "common/core/wilson_interval.h"
#include "project_one/core/antipodal_detection.h"
#include "project_one/core/antipodal_signals.h"
#include "project_one/core/antipodal_theory.h"
#include "project_two/core/on_off_detection.h"
#include "project_two/core/on_off_theory.h"
#include "pulse_train_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace trelvane {
namespace {

struct RunCase {
  const char* Name;
  ReceiverSettings Settings;
  int PulseLength;
  double P1s;  // Project #2 only
};

std::ostream& operator<<(std::ostream& out, const RunCase& c) { return out << c.Name; }

class RunExpectationTest : public PulseTrainTest {
 protected:
  // A Project #1 run as the window makes it: the train, then the decisions.
  AntipodalOutcome RunAntipodal(const RunCase& c, int pulses) {
    CreateAntipodalSignals(c.Settings, {pulses * c.PulseLength, c.PulseLength}, {signal, received});
    return DecideAntipodal(c.Settings, c.PulseLength, {signal, received},
                           {decisions, reconstructed}, {});
  }

  OnOffOutcome RunOnOff(const RunCase& c, int pulses) {
    ReceiverSettings settings = c.Settings;
    settings.P1S = c.P1s;
    return SimulateOnOff(settings, {pulses * c.PulseLength, c.PulseLength}, {signal, received},
                         {decisions, reconstructed}, {});
  }
};

// |simulated - expected| within 5 binomial sigmas of the expected ratio over `pulses` trials. The
// pulses are not all alike (two kinds of pulse), so the true variance is somewhat below the
// binomial one: the check is, if anything, a little lenient.
void ExpectWithinFiveSigma(double simulated, double expected, int pulses, const char* what) {
  const double sigma = std::sqrt(expected * (1 - expected) / pulses);
  EXPECT_LE(std::abs(simulated - expected), 5 * sigma)
      << what << ": simulated " << simulated << ", expected " << expected << ", sigma " << sigma;
}

constexpr int kMillion = 1'000'000;

// The cases are chosen so that a wrong rule moves the expectation by at least five times the
// 5-sigma bound (0.001 to 0.0024 here): the noise mean ignored (every case), the averaging
// ignored (the on-off cases with several samples), the resend averaged like the decision value
// instead of a single sample (the antipodal cases with several samples).
class AntipodalMillionTest : public RunExpectationTest,
                             public ::testing::WithParamInterface<RunCase> {};

TEST_P(AntipodalMillionTest, ExpectationAgreesWithAMillionPulseRun) {
  const RunCase& c = GetParam();
  SetRandomizeSeedForTesting(20240611);
  const AntipodalOutcome outcome = RunAntipodal(c, kMillion);
  ASSERT_EQ(outcome.Result.PulseCount, kMillion);
  const AntipodalRunExpectation expected = ExpectedAntipodalRun(c.Settings, kMillion);
  ExpectWithinFiveSigma(outcome.Result.MeanError, expected.ErrorRatio, kMillion, "error ratio");
  ExpectWithinFiveSigma(static_cast<double>(outcome.SendAgainRequests) / kMillion,
                        expected.SendAgainRatio, kMillion, "send-again ratio");
  if (c.Settings.G1S <= 0) {
    EXPECT_EQ(outcome.SendAgainRequests, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AntipodalMillionTest,
    ::testing::Values(RunCase{"OneSampleNoiseMean", {2, 0.3, 1.41, 1.225, 1}, 1, 0},
                      RunCase{"FiveSamplesResendOfOne", {2, -0.4, 2.5, 0.8, 5}, 5, 0},
                      RunCase{"NegativeThreshold", {2, 0.3, 1.41, -0.5, 1}, 1, 0},
                      RunCase{"NegativeDeviationTwoOfThree", {3, 0.6, -3.0, 1.5, 2}, 3, 0}),
    ::testing::PrintToStringParamName());

class OnOffMillionTest : public RunExpectationTest,
                         public ::testing::WithParamInterface<RunCase> {};

TEST_P(OnOffMillionTest, ExpectationAgreesWithAMillionPulseRun) {
  const RunCase& c = GetParam();
  SetRandomizeSeedForTesting(20240612);
  const OnOffOutcome outcome = RunOnOff(c, kMillion);
  ASSERT_EQ(outcome.Result.PulseCount, kMillion);
  const double expected = ExpectedOnOffErrorRatio(c.Settings, outcome.Counts);
  ExpectWithinFiveSigma(outcome.Result.MeanError, expected, kMillion, "error ratio");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, OnOffMillionTest,
    ::testing::Values(RunCase{"OneSampleNoiseMean", {5, 0.5, 1.41, 3.05, 1}, 1, 0.2},
                      RunCase{"FiveSamplesNegativeThreshold", {5, -0.3, 3.0, -1.0, 5}, 5, 0.5},
                      RunCase{"NegativeDeviationThreeOfFour", {2, 0.25, -2.0, 1.1, 3}, 4, 0.7}),
    ::testing::PrintToStringParamName());

// 400 seeded runs of 2000 pulses each: a 95 % interval should hold the expected ratio in about
// 380 of them. Over 400 independent runs the count is binomial with sigma sqrt(400 0.95 0.05) =
// 4.4, and the Wilson interval's own coverage for some 75 errors in 2000 lies within a point of
// 95 % (94.6 % and 95.1 % for the two expected ratios below, from the exact binomial sums); the
// accepted band 363..397 is 380 +- 4 sigma. An expectation off by half the interval's
// half-width (coverage about 83 %) or a too narrow interval falls out of it.
constexpr int kCoverageRuns = 400;
constexpr int kCoveragePulses = 2000;
constexpr int kCoverageLow = 363;
constexpr int kCoverageHigh = 397;

TEST_F(RunExpectationTest, WilsonIntervalHoldsTheAntipodalExpectationAbout95PercentOfRuns) {
  const RunCase c{"defaults", {2, 0.3, 1.41, 1.225, 1}, 1, 0};
  const double expected = ExpectedAntipodalRun(c.Settings, kCoveragePulses).ErrorRatio;
  int held = 0;
  for (int run = 0; run < kCoverageRuns; ++run) {
    SetRandomizeSeedForTesting(1000 + run);
    const DetectionResult result = RunAntipodal(c, kCoveragePulses).Result;
    held += Holds(WilsonInterval(result.TotalErrors, result.PulseCount), expected) ? 1 : 0;
  }
  EXPECT_GE(held, kCoverageLow);
  EXPECT_LE(held, kCoverageHigh);
}

TEST_F(RunExpectationTest, WilsonIntervalHoldsTheOnOffExpectationAbout95PercentOfRuns) {
  const RunCase c{"defaults", {5, 0.0, 1.41, 3.05, 1}, 1, 0.2};
  int held = 0;
  for (int run = 0; run < kCoverageRuns; ++run) {
    SetRandomizeSeedForTesting(5000 + run);
    const OnOffOutcome outcome = RunOnOff(c, kCoveragePulses);
    const double expected = ExpectedOnOffErrorRatio(c.Settings, outcome.Counts);
    held += Holds(WilsonInterval(outcome.Result.TotalErrors, outcome.Result.PulseCount), expected)
                ? 1
                : 0;
  }
  EXPECT_GE(held, kCoverageLow);
  EXPECT_LE(held, kCoverageHigh);
}

// Deviation 0: every pulse of a kind is decided alike, so the expectation is the run's ratio
// exactly. The cases put the decision value on a threshold (equalities count as written) and use
// a mean of 7 samples of 0.4 (= 1 - 0.6), which the run computes as 0.39999999999999997: below a
// threshold of 0.4 that signal + MeanS itself would reach.
TEST_F(RunExpectationTest, DeterministicLimitIsTheRunsOwnOutcome) {
  constexpr int kPulses = 101;  // odd: one more +A than -A
  struct Case {
    const char* Name;
    ReceiverSettings Settings;
    int PulseLength;
    double ErrorRatio;
    double SendAgainRatio;
  };
  const double plusShare = 51.0 / kPulses;
  const double minusShare = 50.0 / kPulses;
  const Case cases[] = {
      {"+A on the threshold", {2, 0.0, 0.0, 2.0, 1}, 1, 0.0, 0.0},
      // No zone below 0, and v >= G1S comes first: -A on G1S = -2 is decided +A.
      {"-A on a negative threshold", {2, 0.0, 0.0, -2.0, 1}, 1, minusShare, 0.0},
      {"+A pushed below -G1S", {1, -1.5, 0.0, 0.3, 1}, 1, plusShare, 0.0},
      {"+A resent with the wrong sign", {1, -1.5, 0.0, 0.6, 1}, 1, plusShare, plusShare},
      {"+A resent right", {1, -0.6, 0.0, 0.6, 1}, 1, 0.0, plusShare},
      {"mean of seven below the threshold", {1, -0.6, 0.0, 0.4, 7}, 7, 0.0, plusShare},
      {"no errors for A = 0", {0, 0.5, 0.0, 1.0, 1}, 1, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const RunCase run{c.Name, c.Settings, c.PulseLength, 0};
    const AntipodalOutcome outcome = RunAntipodal(run, kPulses);
    const AntipodalRunExpectation expected = ExpectedAntipodalRun(c.Settings, kPulses);
    EXPECT_EQ(expected.ErrorRatio, outcome.Result.MeanError);
    EXPECT_EQ(expected.SendAgainRatio, static_cast<double>(outcome.SendAgainRequests) / kPulses);
    EXPECT_EQ(expected.ErrorRatio, c.ErrorRatio);
    EXPECT_EQ(expected.SendAgainRatio, c.SendAgainRatio);
  }
}

TEST_F(RunExpectationTest, DeterministicOnOffLimitIsTheRunsOwnOutcome) {
  constexpr int kPulses = 1000;
  struct Case {
    const char* Name;
    ReceiverSettings Settings;
    int PulseLength;
    double P1s;
  };
  const Case cases[] = {
      {"pulse on the threshold", {5, 0.0, 0.0, 5.0, 1}, 1, 0.3},
      {"off pulse on the threshold", {5, 0.0, 0.0, 0.0, 1}, 1, 0.3},
      {"noise mean lifts the off pulse", {5, 2.0, 0.0, 1.5, 1}, 1, 0.3},
      {"mean of seven below the threshold", {1, -0.6, 0.0, 0.4, 7}, 7, 0.5},
      {"no errors for A = 0", {0, 3.0, 0.0, 1.0, 1}, 1, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetRandomizeSeedForTesting(77);
    const OnOffOutcome outcome =
        RunOnOff(RunCase{c.Name, c.Settings, c.PulseLength, c.P1s}, kPulses);
    EXPECT_EQ(ExpectedOnOffErrorRatio(c.Settings, outcome.Counts), outcome.Result.MeanError);
  }
  // The seven-sample case is the one where the summed mean matters: every on pulse is missed.
  const DecisionValueLaw law = DecisionValueOf(1.0, -0.6, 0.0, 7);
  EXPECT_LT(law.Centre, 1.0 - 0.6);
  EXPECT_EQ(ProbabilityAtLeast(law, 0.4), 0.0);
}

TEST(RunExpectationEdgeTest, NoPulsesExpectNothing) {
  const ReceiverSettings settings{2, 0.0, 1.41, 1.0, 1};
  const AntipodalRunExpectation antipodal = ExpectedAntipodalRun(settings, 0);
  EXPECT_EQ(antipodal.ErrorRatio, 0.0);
  EXPECT_EQ(antipodal.SendAgainRatio, 0.0);
  EXPECT_EQ(ExpectedOnOffErrorRatio(settings, PulseCounts{}), 0.0);
}

}  // namespace
}  // namespace trelvane
