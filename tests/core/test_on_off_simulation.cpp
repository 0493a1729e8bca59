// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/random_generator.h"
#include "project_two/core/on_off_detection.h"
#include "project_two/core/on_off_signals.h"
#include "pulse_train_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using OnOffTest = PulseTrainTest;

// Checks the on-off pulse simulation end to end, from drawing a train of pulses with Gaussian
// noise, through threshold detection, to the error count. The fixture's arrays carry the data:
// generation fills signal, received and optionally noise, and detection turns signal and received
// into decisions and reconstructed. Exact comparisons depend on a fixed seed and on the order of
// the random draws, so adding, dropping or moving one draw in the generator breaks them. Other
// tests use noiseless or hand-written samples, compare a million pulses with the theoretical error
// probability, or feed noise large enough to overflow.
TEST(DrawRangeTest, RoundsHundredOverThePriorToNearestEven) {
  struct Case {
    double P1s;
    int Range;
  };
  // 100 / 0.32 is exactly 312.5, the tie that must go to the even 312; 100 / 0.03 = 3333.3 and 100
  // / 0.99 = 101.01 simply round down.
  for (const Case& c : {Case{0.01, 10000}, Case{0.03, 3333}, Case{0.32, 312}, Case{0.37, 270},
                        Case{0.5, 200}, Case{0.99, 101}, Case{1.0, 100}}) {
    EXPECT_EQ(DrawRange(c.P1s), c.Range) << c.P1s;
  }
}

// Length is in samples per pulse, so a train has Samples / Length pulses; the cases keep that
// division exact.
struct GenerationCase {
  const char* Name;
  int Samples;
  int Length;
  int Value;
  double P1s;
  double Mean;
  double Deviation;
};

class OnOffGenerationTest : public OnOffTest,
                            public ::testing::WithParamInterface<GenerationCase> {};

// The generation's draws, replayed from the same seed: one deviate per sample first, then (unless
// the prior is 0) one uniform draw per pulse, on when below 100, and nothing more.
TEST_P(OnOffGenerationTest, DrawsAllNoiseFirstThenOneUniformPerPulse) {
  const GenerationCase& c = GetParam();
  const int pulses = c.Samples / c.Length;
  // The seed set here holds for later runs too: both calls to CreateOnOffSignals below must start
  // again from it without its being set anew.
  SetRandomizeSeedForTesting(777);
  Randomize();
  // The replay must draw in the same order as the generation. Filling the whole noise array before
  // the first RandomInt matters, because interleaving the two would hand different random numbers
  // to both.
  SampleArray expectedNoise(static_cast<std::size_t>(c.Samples));
  FillGauss(expectedNoise, c.Mean, c.Deviation);
  std::vector<bool> expectedOn(static_cast<std::size_t>(pulses), false);
  if (c.P1s != 0) {
    for (int p = 0; p < pulses; ++p) {
      // For a prior of 0.5 the range is 200 and the pulse is on for draws below 100. For 0.32 the
      // range is 312, so the realised prior is 100 / 312 = 0.3205.
      expectedOn[static_cast<std::size_t>(p)] = RandomInt(DrawRange(c.P1s)) < 100;
    }
  }
  // The deviate that follows the replayed draws. Getting the same one after the generation shows
  // that it consumed exactly as many random numbers as the replay.
  const double nextDraw = RandomGauss(0.0, 1.0);
  RandomGauss(0.0, 1.0);  // leaves the generator elsewhere, so only a reseed reproduces the train

  const PulseCounts counts = CreateOnOffSignals(
      {.PulseValue = c.Value, .MeanS = c.Mean, .StdS = c.Deviation, .P1S = c.P1s},
      {c.Samples, c.Length}, {signal, received}, noise);
  EXPECT_EQ(noise, expectedNoise);
  // This has to be the first draw after the generation, since anything drawn in between would
  // shift the sequence.
  EXPECT_EQ(RandomGauss(0.0, 1.0), nextDraw);
  // The sizes are asserted, not just expected, because the loop below indexes both arrays up to
  // Samples.
  ASSERT_EQ(signal.size(), static_cast<std::size_t>(c.Samples));
  ASSERT_EQ(received.size(), signal.size());
  int ones = 0;
  for (int k = 0; k < c.Samples; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Integer division maps a sample to its pulse: with Length 5, samples 5 to 9 belong to pulse
    // 1.
    const bool on = expectedOn[static_cast<std::size_t>(k / c.Length)];
    ASSERT_EQ(signal[i], on ? c.Value : 0.0) << "sample " << k;
    ASSERT_EQ(received[i], signal[i] + noise[i]) << "sample " << k;
    // A pulse is counted at its first sample, so an on-pulse of 5 samples adds 1 and not 5.
    ones += on && k % c.Length == 0 ? 1 : 0;
  }
  EXPECT_EQ(counts.Ones, ones);
  EXPECT_EQ(counts.Ones + counts.Zeros, pulses);

  // Without the noise kept, the same seed gives the same train.
  SampleArray signalOnly;
  SampleArray receivedOnly;
  const PulseCounts countsOnly = CreateOnOffSignals(
      {.PulseValue = c.Value, .MeanS = c.Mean, .StdS = c.Deviation, .P1S = c.P1s},
      {c.Samples, c.Length}, {signalOnly, receivedOnly});
  // The received samples can match only if the same noise was drawn and added, even though no
  // array was given to keep it.
  EXPECT_EQ(signalOnly, signal);
  EXPECT_EQ(receivedOnly, received);
  EXPECT_EQ(countsOnly.Ones, counts.Ones);
  EXPECT_EQ(countsOnly.Zeros, counts.Zeros);
}

// PriorZero covers the branch without uniform draws, while PriorOne still draws one per pulse from
// a range of 100. Prior032 has 20000 / 20 = 1000 pulses and a constant offset as its noise, and
// the last case is a single pulse with a negative deviation.
INSTANTIATE_TEST_SUITE_P(
    Trains, OnOffGenerationTest,
    ::testing::Values(GenerationCase{"Defaults", 10000, 5, 5, 0.5, 0.0, 1.414},
                      GenerationCase{"PriorZero", 10000, 5, 5, 0.0, 0.0, 1.414},
                      GenerationCase{"PriorOne", 10000, 5, 5, 1.0, 0.0, 1.414},
                      GenerationCase{"Prior032", 20000, 20, 3, 0.32, 0.25, 0.0},
                      GenerationCase{"OnePulseNegativeDeviation", 10, 10, 100, 0.5, -1.0, -2.0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// No seed is set, because the outcome must not depend on the draws: a prior of 0 skips them, and a
// prior of 1 gives a range of 100, where each draw is below 100. The 10000 samples in pulses of 5
// make 2000 pulses.
TEST_F(OnOffTest, ExtremePriorsGiveUniformTrains) {
  struct Case {
    double P1s;
    int Ones;
    double Sent;
  };
  for (const Case& c : {Case{0.0, 0, 0.0}, Case{1.0, 2000, 5.0}}) {
    const PulseCounts counts =
        CreateOnOffSignals({.PulseValue = 5, .MeanS = 0.0, .StdS = 1.414, .P1S = c.P1s}, {10000, 5},
                           {signal, received}, noise);
    EXPECT_EQ(counts.Ones, c.Ones) << c.P1s;
    EXPECT_EQ(counts.Zeros, 2000 - c.Ones) << c.P1s;
    for (const double s : signal) ASSERT_EQ(s, c.Sent);
  }
}

struct NoiselessCase {
  double G1s;
  // Without noise the samples of a pulse are all equal, so the number averaged must not change the
  // decision.
  int SamplesPerPulse;
  bool ZerosWrong;  // every 0-pulse reaches the threshold
  bool OnesWrong;   // no A-pulse reaches it
};

class OnOffNoiselessTest : public OnOffTest, public ::testing::WithParamInterface<NoiselessCase> {};

// Deviation 0 and mean 0: a threshold in (0, A] decides every pulse correctly (A itself included),
// one at or below 0 turns every 0-pulse into A, one above A every A-pulse into 0.
TEST_P(OnOffNoiselessTest, MiscountsExactlyThePulsesOnTheWrongSide) {
  const NoiselessCase& c = GetParam();
  SetRandomizeSeedForTesting(31);
  const PulseCounts counts =
      CreateOnOffSignals({.PulseValue = 5, .MeanS = 0.0, .StdS = 0.0, .P1S = 0.5}, {10000, 5},
                         {signal, received}, noise);
  // Both kinds of pulse must occur. With no 0-pulses, for instance, the cases that expect all of
  // them to be wrong would expect 0 errors and prove nothing.
  ASSERT_GT(counts.Ones, 0);
  ASSERT_GT(counts.Zeros, 0);
  // The argument after the parameters is the pulse length, and the empty last one means that no
  // progress callback is given.
  const DetectionResult result =
      DecideOnOff({.PulseValue = 5, .G1S = c.G1s, .SamplesPerPulse = c.SamplesPerPulse}, 5,
                  {signal, received}, {decisions, reconstructed}, {});
  const int expectedErrors = (c.ZerosWrong ? counts.Zeros : 0) + (c.OnesWrong ? counts.Ones : 0);
  EXPECT_EQ(result.PulseCount, 2000);
  EXPECT_EQ(result.TotalErrors, expectedErrors);
  // Exact equality is fair here, since both sides are the same quotient of two integers.
  EXPECT_EQ(result.MeanError, expectedErrors / 2000.0);
  for (std::size_t p = 0; p < decisions.size(); ++p) {
    // The sent level is constant over a pulse, so its first sample tells whether the pulse was on.
    const bool on = signal[p * 5] != 0;
    const bool wrong = on ? c.OnesWrong : c.ZerosWrong;
    // The inequality of the two flags acts as an exclusive or: a correct on-pulse and a wrong
    // 0-pulse both give 5, the other two combinations give 0.
    ASSERT_EQ(decisions[p], on != wrong ? 5 : 0) << "pulse " << p;
    // The reconstruction repeats the pulse's decision over all five of its samples.
    for (std::size_t j = 0; j < 5; ++j) ASSERT_EQ(reconstructed[p * 5 + j], decisions[p]);
  }
}

// The edges are what matter: a threshold of 5.0 still accepts a level of exactly 5, 1e-9 still
// rejects 0, and 0.0 accepts 0 because reaching the threshold is enough.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, OnOffNoiselessTest,
    ::testing::Values(NoiselessCase{2.5, 1, false, false}, NoiselessCase{5.0, 1, false, false},
                      NoiselessCase{1e-9, 5, false, false}, NoiselessCase{0.0, 1, true, false},
                      NoiselessCase{-3.0, 5, true, false}, NoiselessCase{5.5, 1, false, true},
                      NoiselessCase{100.0, 3, false, true}));

// Two pulses of samples 6, 0, 0, 0, 4, both sent as 5, with G1S = 2: the first sample (6), the
// mean of two (3), of four (1.5) and of five (2, equal to the threshold, so on).
TEST_F(OnOffTest, SamplesPerPulseAveragesTheLeadingSamples) {
  struct Case {
    int SamplesPerPulse;
    std::int32_t Decision;
  };
  for (const Case& c : {Case{1, 5}, Case{2, 5}, Case{4, 0}, Case{5, 5}}) {
    // Both pulses count as sent on, so a decision of 0 is an error; the average over four samples
    // therefore gives 2 errors and the other cases none.
    signal.assign(10, 5.0);
    received = {6, 0, 0, 0, 4, 6, 0, 0, 0, 4};
    // The copy proves that detection leaves the received samples as they were while it averages
    // them.
    const SampleArray before = received;
    const DetectionResult result =
        DecideOnOff({.PulseValue = 5, .G1S = 2.0, .SamplesPerPulse = c.SamplesPerPulse}, 5,
                    {signal, received}, {decisions, reconstructed}, {});
    EXPECT_EQ(decisions, (DecisionArray{c.Decision, c.Decision}))
        << c.SamplesPerPulse << " samples per pulse";
    EXPECT_EQ(result.TotalErrors, c.Decision == 5 ? 0 : 2);
    EXPECT_EQ(received, before);
  }
}

// A single pulse reports 0 and never gets to 100, while a million pulses must run from 0 to 100.
TEST_F(OnOffTest, ProgressRunsFromZeroToHundred) {
  struct Case {
    int Samples;
    int Length;
    int FirstReport;
    int LastReport;
  };
  for (const Case& c : {Case{10, 10, 0, 0}, Case{5'000'000, 5, 0, 100}}) {
    CreateOnOffSignals({.PulseValue = 5, .MeanS = 0.0, .StdS = 1.414, .P1S = 0.5},
                       {c.Samples, c.Length}, {signal, received}, noise);
    std::vector<int> reports;
    DecideOnOff({.PulseValue = 5, .G1S = 2.5, .SamplesPerPulse = 1}, c.Length, {signal, received},
                {decisions, reconstructed}, [&](int percent) { reports.push_back(percent); });
    // Calling front or back on an empty vector is undefined, so the test has to stop here if
    // nothing was reported.
    ASSERT_FALSE(reports.empty());
    // One report for each percent from 0 to 100 makes 101; reporting per pulse would give a
    // million.
    EXPECT_LE(reports.size(), 101U);
    EXPECT_EQ(reports.front(), c.FirstReport);
    EXPECT_EQ(reports.back(), c.LastReport);
  }
}

// The pulse length is fixed at 5 samples in the test, so SamplesPerPulse may be at most 5.
struct StatisticsCase {
  const char* Name;
  double P1s;
  double G1s;
  int Amplitude;
  double Deviation;
  int SamplesPerPulse;
};

class OnOffStatisticsTest : public OnOffTest,
                            public ::testing::WithParamInterface<StatisticsCase> {};

// A million pulses: the simulated error ratio agrees with the exact error probability
// P2 * Q(G / s) + P1 * Phi((G - A) / s) within 5 binomial standard deviations, with P1 = 100 / n
// the realised prior of the draw range n and s the deviation of the decision value.
TEST_P(OnOffStatisticsTest, AgreesWithTheExactErrorProbability) {
  const StatisticsCase& c = GetParam();
  SetRandomizeSeedForTesting(987654321);
  const PulseCounts counts = CreateOnOffSignals(
      {.PulseValue = c.Amplitude, .MeanS = 0.0, .StdS = c.Deviation, .P1S = c.P1s}, {5'000'000, 5},
      {signal, received}, noise);
  const DetectionResult result =
      DecideOnOff({.PulseValue = c.Amplitude, .G1S = c.G1s, .SamplesPerPulse = c.SamplesPerPulse},
                  5, {signal, received}, {decisions, reconstructed}, {});
  // The realised prior must be used, not the requested one: for 0.32 it is 100 / 312 = 0.320513,
  // which shifts the expected number of on-pulses by about 513 in a million.
  const double p1 = 100.0 / DrawRange(c.P1s);
  const double p2 = 1 - p1;
  // The mean of k independent deviates has a deviation smaller by the square root of k: 2.0 over 5
  // samples becomes 0.894.
  const double s = c.Deviation / std::sqrt(static_cast<double>(c.SamplesPerPulse));
  // The first term is a 0-pulse that reaches the threshold, the second an A-pulse that stays below
  // it. With the default values both tails are Q(1.768), about 0.0385.
  const double error = p2 * (1 - Phi(c.G1s / s)) + p1 * Phi((c.G1s - c.Amplitude) / s);

  const double n = result.PulseCount;
  ASSERT_EQ(n, 1'000'000);
  // With the default values this allows about 38500 errors, give or take 960. The seed is fixed,
  // so the result does not vary from run to run.
  EXPECT_NEAR(result.TotalErrors, n * error, 5 * std::sqrt(n * error * (1 - error)));
  EXPECT_NEAR(counts.Ones, n * p1, 5 * std::sqrt(n * p1 * p2));
  EXPECT_DOUBLE_EQ(result.MeanError, result.TotalErrors / n);
}

// RarePulses joins unequal priors to a threshold above the midpoint, so exchanging the two priors
// would show: the error probability would go from about 0.03 to about 0.25.
INSTANTIATE_TEST_SUITE_P(Cases, OnOffStatisticsTest,
                         ::testing::Values(StatisticsCase{"Defaults", 0.5, 2.5, 5, 1.414, 1},
                                           StatisticsCase{"Prior032", 0.32, 2.5, 5, 1.414, 1},
                                           StatisticsCase{"LowThreshold", 0.5, 1.0, 2, 1.0, 1},
                                           StatisticsCase{"RarePulses", 0.03, 3.0, 4, 1.5, 1},
                                           StatisticsCase{"WholePulseAveraged", 0.5, 2.5, 3, 2.0,
                                                          5}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

struct SimulateCase {
  const char* Name;
  int Samples;
  int Length;
  int SamplesPerPulse;
  double P1s;
  double G1s;
  double Mean;
  double Deviation;
};

class OnOffSimulateTest : public OnOffTest, public ::testing::WithParamInterface<SimulateCase> {};

// The one-pass run must be indistinguishable from generation followed by detection: the same
// arrays, counts, result and progress reports, and the generator left in the same state.
TEST_P(OnOffSimulateTest, EqualsGenerationFollowedByDetection) {
  const SimulateCase& c = GetParam();
  // Set once for both runs: the one-pass run must reseed itself and so meet the same random
  // numbers as the two-step run.
  SetRandomizeSeedForTesting(9090);
  std::vector<int> expectedReports;
  const PulseCounts expectedCounts =
      CreateOnOffSignals({.PulseValue = 5, .MeanS = c.Mean, .StdS = c.Deviation, .P1S = c.P1s},
                         {c.Samples, c.Length}, {signal, received});
  const DetectionResult expected =
      DecideOnOff({.PulseValue = 5, .G1S = c.G1s, .SamplesPerPulse = c.SamplesPerPulse}, c.Length,
                  {signal, received}, {decisions, reconstructed},
                  [&](int percent) { expectedReports.push_back(percent); });
  // Taken after detection, so it also covers any draw that detection might make.
  const double expectedNext = RandomGauss(0.0, 1.0);

  // Two of the output arrays start with stale contents of the wrong length, which the run has to
  // replace completely.
  SampleArray oneSignal = {1, 2, 3};
  SampleArray oneReceived;
  DecisionArray oneDecisions;
  DecisionArray oneReconstructed(7, 7);
  std::vector<int> reports;
  const OnOffOutcome outcome = SimulateOnOff({.PulseValue = 5,
                                              .MeanS = c.Mean,
                                              .StdS = c.Deviation,
                                              .G1S = c.G1s,
                                              .SamplesPerPulse = c.SamplesPerPulse,
                                              .P1S = c.P1s},
                                             {c.Samples, c.Length}, {oneSignal, oneReceived},
                                             {oneDecisions, oneReconstructed},
                                             [&](int percent) { reports.push_back(percent); });
  // Compared before anything else can draw, as the generator's position after the one-pass run is
  // what is being tested.
  EXPECT_EQ(RandomGauss(0.0, 1.0), expectedNext);
  EXPECT_EQ(outcome.Counts.Ones, expectedCounts.Ones);
  EXPECT_EQ(outcome.Counts.Zeros, expectedCounts.Zeros);
  EXPECT_EQ(outcome.Result.PulseCount, expected.PulseCount);
  EXPECT_EQ(outcome.Result.TotalErrors, expected.TotalErrors);
  // Exact equality is intended for this and for the sample arrays: the one-pass run may not round
  // differently.
  EXPECT_EQ(outcome.Result.MeanError, expected.MeanError);
  EXPECT_EQ(oneSignal, signal);
  EXPECT_EQ(oneReceived, received);
  EXPECT_EQ(oneDecisions, decisions);
  EXPECT_EQ(oneReconstructed, reconstructed);
  EXPECT_EQ(reports, expectedReports);
}

// The cases vary what a one-pass run could get out of step: part of a pulse averaged (3 of 7
// samples), a prior of 0 that needs no uniform draws, a single pulse, and a long train of 200000
// pulses.
INSTANTIATE_TEST_SUITE_P(
    Runs, OnOffSimulateTest,
    ::testing::Values(SimulateCase{"Defaults", 10000, 5, 1, 0.5, 2.5, 0.0, 1.414},
                      SimulateCase{"WholePulseAveraged", 10000, 5, 5, 0.32, 2.5, 0.0, 1.414},
                      SimulateCase{"OddLengthPartlyAveraged", 70000, 7, 3, 0.03, 1.0, 0.3, 2.0},
                      SimulateCase{"PriorZero", 10000, 5, 1, 0.0, 2.5, 0.0, 1.414},
                      SimulateCase{"PriorOne", 10000, 5, 2, 1.0, 2.5, 0.0, 1.414},
                      SimulateCase{"OnePulse", 10, 10, 10, 0.5, 2.5, 0.0, 1.414},
                      SimulateCase{"ManyBlocks", 1'000'000, 5, 1, 0.5, 2.5, -0.5, 1.0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

struct ExtremeCase {
  const char* Name;
  double Mean;
  double Deviation;
  double G1s;
  int SamplesPerPulse;
};

class OnOffExtremeTest : public OnOffTest, public ::testing::WithParamInterface<ExtremeCase> {};

// Overflowing noise (inf, and NaN means of inf and -inf) must still end with a decision per pulse,
// in two steps and in one pass.
TEST_P(OnOffExtremeTest, FiniteButExtremeInputsStillDecideEveryPulse) {
  const ExtremeCase& c = GetParam();
  // Both passes write into the same fixture arrays, so the second one also starts from filled
  // outputs.
  for (const bool onePass : {false, true}) {
    OnOffOutcome outcome;
    if (onePass) {
      outcome = SimulateOnOff({.PulseValue = 5,
                               .MeanS = c.Mean,
                               .StdS = c.Deviation,
                               .G1S = c.G1s,
                               .SamplesPerPulse = c.SamplesPerPulse,
                               .P1S = 0.5},
                              {10000, 5}, {signal, received}, {decisions, reconstructed}, {});
    } else {
      outcome.Counts =
          CreateOnOffSignals({.PulseValue = 5, .MeanS = c.Mean, .StdS = c.Deviation, .P1S = 0.5},
                             {10000, 5}, {signal, received}, noise);
      outcome.Result =
          DecideOnOff({.PulseValue = 5, .G1S = c.G1s, .SamplesPerPulse = c.SamplesPerPulse}, 5,
                      {signal, received}, {decisions, reconstructed}, {});
    }
    EXPECT_EQ(outcome.Counts.Ones + outcome.Counts.Zeros, 2000);
    EXPECT_EQ(outcome.Result.PulseCount, 2000);
    EXPECT_GE(outcome.Result.TotalErrors, 0);
    // Only the bounds can be checked, since the number of errors depends on where the noise
    // overflows.
    EXPECT_LE(outcome.Result.TotalErrors, 2000);
    // A comparison with NaN is false, so such a pulse still has to end as one of the two levels
    // and not as some third value.
    for (const std::int32_t d : decisions) ASSERT_TRUE(d == 5 || d == 0);
  }
}

// With a deviation of 1e308, a standard deviate beyond about 1.8 already exceeds the largest
// double and becomes infinite, and a sum of five samples can overflow as well. A mean of -1e300
// stays finite but swallows the pulse value of 5 altogether.
INSTANTIATE_TEST_SUITE_P(Cases, OnOffExtremeTest,
                         ::testing::Values(ExtremeCase{"HugeDeviation", 0.0, 1e308, 2.5, 1},
                                           ExtremeCase{"HugeDeviationAveraged", 0.0, 1e308, 2.5, 5},
                                           ExtremeCase{"HugeNegativeMean", -1e300, 1.414, 2.5, 1},
                                           ExtremeCase{"BothAveraged", -1e300, 1e308, -1e308, 5}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

}  // namespace
}  // namespace trelvane
