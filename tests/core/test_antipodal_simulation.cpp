// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/random_generator.h"
#include "project_one/core/antipodal_detection.h"
#include "project_one/core/antipodal_signals.h"
#include "pulse_train_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using AntipodalTest = PulseTrainTest;

// A train with every sample of pulse p set to values[p], alternating +2 / -2 as the signal.
void BuildTrain(const SampleArray& values, int pulseLength, SampleArray& signal,
                SampleArray& received) {
  // Both arrays are emptied first because the loop only appends. Values {0.25, 0.25, 0.25, 0.25}
  // with a length of 5 then give exactly 20 samples, whatever the vectors held before.
  signal.clear();
  received.clear();
  for (std::size_t p = 0; p < values.size(); ++p) {
    for (int j = 0; j < pulseLength; ++j) {
      // The sign depends on the pulse index alone, so even pulses are +2 and odd ones -2. No
      // random draw is involved.
      signal.push_back(p % 2 == 0 ? 2.0 : -2.0);
      // The received sample is independent of the sent one, so a test can put the decision value
      // exactly on a threshold or inside the zone for either sign.
      received.push_back(values[p]);
    }
  }
}

// One generated train. Samples is a whole multiple of Length in each case used, so the last pulse
// is complete. Name becomes the suffix of the test name and must therefore be unique and free of
// spaces.
struct GenerationCase {
  const char* Name;
  int Samples;
  int Length;
  int Value;
  double Mean;
  double Deviation;
};

class AntipodalGenerationTest : public AntipodalTest,
                                public ::testing::WithParamInterface<GenerationCase> {};

// The expected noise is drawn here first, with the same generator calls, and then compared with
// what generation delivers after reseeding from the same fixed seed.
TEST_P(AntipodalGenerationTest, AlternatingPulsesPlusOneDeviatePerSample) {
  const GenerationCase& c = GetParam();
  // This must come before Randomize(), which takes its seed from here. The setting also stays in
  // force for both later generation calls, which is why they can be compared with each other.
  SetRandomizeSeedForTesting(424242);
  // The draws the generation must take: a fresh seed, then exactly one deviate per sample.
  Randomize();
  // The array is sized before the fill, since FillGauss writes one deviate into each element that
  // already exists.
  SampleArray expectedNoise(static_cast<std::size_t>(c.Samples));
  FillGauss(expectedNoise, c.Mean, c.Deviation);
  // The single draw that follows a reseed and a fill of this size. Meeting it again after
  // generation shows that generation left the generator exactly where these calls did.
  const double nextDraw = RandomGauss(0.0, 1.0);
  RandomGauss(0.0, 1.0);  // leaves the generator elsewhere, so only a reseed reproduces the noise

  CreateAntipodalSignals({.PulseValue = c.Value, .MeanS = c.Mean, .StdS = c.Deviation},
                         {c.Samples, c.Length}, {signal, received}, noise);
  ASSERT_EQ(signal.size(), static_cast<std::size_t>(c.Samples));
  ASSERT_EQ(received.size(), signal.size());
  // The comparison is exact, not approximate: the same seed and the same calls must reproduce each
  // deviate to the last bit.
  EXPECT_EQ(noise, expectedNoise);
  EXPECT_EQ(RandomGauss(0.0, 1.0), nextDraw);
  for (int k = 0; k < c.Samples; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Integer division turns the sample index into a pulse index. With Length 5, samples 0 to 4
    // give 0 (positive), 5 to 9 give 1 (negative) and 10 gives 2 (positive again).
    const double sent = (k / c.Length) % 2 == 0 ? c.Value : -c.Value;
    // ASSERT stops at the first mismatch; EXPECT would print a message for each of up to 10000
    // wrong samples.
    ASSERT_EQ(signal[i], sent) << "sample " << k;
    ASSERT_EQ(received[i], signal[i] + noise[i]) << "sample " << k;
    // Without spread, a deviate is the mean itself. In the ZeroDeviation case the received samples
    // are therefore 7.25 for a positive pulse and -6.75 for a negative one.
    if (c.Deviation == 0) {
      ASSERT_EQ(noise[i], c.Mean);
    }
  }

  // Without the noise kept, the same seed gives the same train.
  SampleArray signalOnly;
  SampleArray receivedOnly;
  // The generator has moved on since the first call, so equal arrays also show that this form of
  // the call reseeds too.
  CreateAntipodalSignals({.PulseValue = c.Value, .MeanS = c.Mean, .StdS = c.Deviation},
                         {c.Samples, c.Length}, {signalOnly, receivedOnly});
  EXPECT_EQ(signalOnly, signal);
  EXPECT_EQ(receivedOnly, received);
}

// NegativeDeviation needs no expected values of its own: the reference noise comes from FillGauss
// with the same negative argument, so the test only demands that generation passes it on
// unchanged.
INSTANTIATE_TEST_SUITE_P(Trains, AntipodalGenerationTest,
                         ::testing::Values(GenerationCase{"Defaults", 10000, 5, 2, 0.0, 1.414},
                                           GenerationCase{"OnePulse", 10, 10, 100, 0.0, 0.5},
                                           GenerationCase{"ZeroDeviation", 100, 20, 7, 0.25, 0.0},
                                           GenerationCase{"NegativeDeviation", 1000, 5, 3, -1.0,
                                                          -2.0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST_F(AntipodalTest, DefaultTrainHasTwoThousandPulsesEndingNegative) {
  CreateAntipodalSignals({.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414}, {10000, 5},
                         {signal, received}, noise);
  const SampleArray firstTwo = {2, 2, 2, 2, 2, -2, -2, -2, -2, -2};
  EXPECT_EQ(SampleArray(signal.begin(), signal.begin() + 10), firstTwo);
  // Pulse 1999 is the last of 10000 / 5 = 2000 pulses and has an odd index, so it is negative from
  // its first sample, 9995, to its last, 9999.
  EXPECT_EQ(signal[std::size_t{1999} * 5], -2.0);
  EXPECT_EQ(signal[9999], -2.0);
  const AntipodalOutcome outcome = DecideAntipodal(
      {.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414, .G1S = 1.225, .SamplesPerPulse = 1}, 5,
      {signal, received}, {decisions, reconstructed}, {});
  EXPECT_EQ(outcome.Result.PulseCount, 2000);
  // Decisions hold one entry per pulse, while the reconstruction holds one per sample: 2000
  // against 2000 * 5 = 10000.
  EXPECT_EQ(decisions.size(), 2000U);
  EXPECT_EQ(reconstructed.size(), 10000U);
}

// The larger run comes first, so the second one fits into the capacity already there. In the
// opposite order the vectors would have to grow, and the addresses could change for a good reason.
TEST_F(AntipodalTest, RunsReuseTheVectorsStorage) {
  CreateAntipodalSignals({.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414}, {10000, 5},
                         {signal, received}, noise);
  DecideAntipodal(
      {.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414, .G1S = 1.225, .SamplesPerPulse = 5}, 5,
      {signal, received}, {decisions, reconstructed}, {});
  // The addresses are taken after the first run because its growth may reallocate. An
  // implementation that swapped in new vectors or released memory would change them in the second
  // run.
  const double* signalData = signal.data();
  const std::int32_t* reconstructedData = reconstructed.data();
  CreateAntipodalSignals({.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414}, {5000, 5},
                         {signal, received}, noise);
  DecideAntipodal(
      {.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414, .G1S = 1.225, .SamplesPerPulse = 5}, 5,
      {signal, received}, {decisions, reconstructed}, {});
  EXPECT_EQ(signal.data(), signalData);
  EXPECT_EQ(reconstructed.data(), reconstructedData);
  // The size must still follow the shorter train; keeping the storage must not leave 5000 old
  // samples at the end.
  EXPECT_EQ(reconstructed.size(), 5000U);
}

// G1s is compared with a pulse amplitude of 2. The last field says whether all 2000 pulses are
// expected to be requested again, or none.
struct NoiselessCase {
  double G1s;
  int SamplesPerPulse;
  bool EveryPulseSentAgain;
};

class AntipodalNoiselessTest : public AntipodalTest,
                               public ::testing::WithParamInterface<NoiselessCase> {};

// Deviation 0 and mean 0: every decision value is the pulse itself. Inside (0, A] every pulse is
// decided at once; above A every pulse lands in the send-again zone and its noiseless copy is
// decided by sign; at or below 0 the zone is empty. No pulse is ever wrong.
TEST_P(AntipodalNoiselessTest, DecidesEveryPulseCorrectly) {
  const NoiselessCase& c = GetParam();
  CreateAntipodalSignals({.PulseValue = 2, .MeanS = 0.0, .StdS = 0.0}, {10000, 5},
                         {signal, received}, noise);
  const AntipodalOutcome outcome =
      DecideAntipodal({.PulseValue = 2,
                       .MeanS = 0.0,
                       .StdS = 0.0,
                       .G1S = c.G1s,
                       .SamplesPerPulse = c.SamplesPerPulse},
                      5, {signal, received}, {decisions, reconstructed}, {});
  EXPECT_EQ(outcome.Result.PulseCount, 2000);
  EXPECT_EQ(outcome.Result.TotalErrors, 0);
  EXPECT_EQ(outcome.Result.MeanError, 0.0);
  EXPECT_EQ(outcome.SendAgainRequests, c.EveryPulseSentAgain ? 2000 : 0);
  for (std::size_t k = 0; k < signal.size(); ++k) {
    // The amplitude is a whole number, so the cast to an integer loses nothing and the comparison
    // is exact.
    ASSERT_EQ(reconstructed[k], static_cast<std::int32_t>(signal[k])) << "sample " << k;
  }
}

// The threshold 2.0 equals the amplitude and still counts as decided, while 2.5 sends each pulse
// again. Averaging 1, 3 or 5 equal samples leaves the decision value unchanged, so the sample
// count must not alter the result.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, AntipodalNoiselessTest,
    ::testing::Values(NoiselessCase{0.5, 1, false}, NoiselessCase{2.0, 1, false},
                      NoiselessCase{2.0, 5, false}, NoiselessCase{2.5, 1, true},
                      NoiselessCase{2.5, 5, true}, NoiselessCase{100, 3, true},
                      NoiselessCase{0.0, 1, false}, NoiselessCase{-1.0, 5, false}));

// Each case gives all four pulses the same received value. Only a resend, which looks at the sent
// pulse, can then make their decisions differ.
struct BoundaryCase {
  const char* Name;
  double Value;  // every received sample
  double G1s;
  double MeanS;             // resend noise (deviation 0)
  DecisionArray Decisions;  // for pulses sent as +2, -2, +2, -2
  int Requests;
};

class AntipodalBoundaryTest : public AntipodalTest,
                              public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(AntipodalBoundaryTest, ComparisonsAreInclusiveOnTheDecidedSide) {
  const BoundaryCase& c = GetParam();
  BuildTrain({c.Value, c.Value, c.Value, c.Value}, 5, signal, received);
  // One sample per pulse keeps averaging out of it: the value compared with the threshold is
  // exactly the one in the case.
  const AntipodalOutcome outcome = DecideAntipodal(
      {.PulseValue = 2, .MeanS = c.MeanS, .StdS = 0.0, .G1S = c.G1s, .SamplesPerPulse = 1}, 5,
      {signal, received}, {decisions, reconstructed}, {});
  EXPECT_EQ(decisions, c.Decisions);
  EXPECT_EQ(outcome.SendAgainRequests, c.Requests);
  int wrong = 0;
  // The expected error count follows from the decisions and the sent signs. Four times +2 makes
  // the two negative pulses wrong; 2, -2, 2, -2 makes none wrong.
  for (std::size_t p = 0; p < 4; ++p) wrong += decisions[p] != (p % 2 == 0 ? 2 : -2) ? 1 : 0;
  EXPECT_EQ(outcome.Result.TotalErrors, wrong);
}

// At threshold 0 the value 0 satisfies both comparisons, and the positive side wins. A negative
// threshold leaves a single cut at G1S itself: with -1, the value -1.5 is negative but -0.5 is
// already positive. With threshold 1, 0.5 lies in the zone and is sent again.
INSTANTIATE_TEST_SUITE_P(
    Cases, AntipodalBoundaryTest,
    ::testing::Values(
        BoundaryCase{"ZeroThresholdZeroValueIsPositive", 0.0, 0.0, 0.0, {2, 2, 2, 2}, 0},
        BoundaryCase{"EqualToThreshold", 1.0, 1.0, 0.0, {2, 2, 2, 2}, 0},
        BoundaryCase{"EqualToMinusThreshold", -1.0, 1.0, 0.0, {-2, -2, -2, -2}, 0},
        BoundaryCase{"NegativeThresholdBelow", -1.5, -1.0, 0.0, {-2, -2, -2, -2}, 0},
        BoundaryCase{"NegativeThresholdAbove", -0.5, -1.0, 0.0, {2, 2, 2, 2}, 0},
        BoundaryCase{"ZoneResendsByTheSentSign", 0.5, 1.0, 0.0, {2, -2, 2, -2}, 4},
        // The resent copy of a -2 pulse with noise +2 is exactly 0, which counts as positive.
        BoundaryCase{"ResentExactZeroIsPositive", -0.5, 1.0, 2.0, {2, 2, 2, 2}, 4}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

class AntipodalSendAgainTest : public AntipodalTest, public ::testing::WithParamInterface<int> {};

// All samples 0.25 lie in the zone of G1S = 1. The resent copy is the pulse's first clean sample
// plus the resend noise (mean 0.5, deviation 0): it replaces received[p * L] when one sample
// decides and leaves received alone otherwise.
TEST_P(AntipodalSendAgainTest, ReplacesOnlyTheFirstReceivedSampleWhenOneSampleDecides) {
  const int samplesPerPulse = GetParam();
  BuildTrain({0.25, 0.25, 0.25, 0.25}, 5, signal, received);
  const AntipodalOutcome outcome = DecideAntipodal(
      {.PulseValue = 2, .MeanS = 0.5, .StdS = 0.0, .G1S = 1.0, .SamplesPerPulse = samplesPerPulse},
      5, {signal, received}, {decisions, reconstructed}, {});
  EXPECT_EQ(outcome.SendAgainRequests, 4);
  // The copies are 2 + 0.5 = 2.5 and -2 + 0.5 = -1.5. Both keep the sent sign, so each resent
  // pulse ends up correct.
  EXPECT_EQ(outcome.Result.TotalErrors, 0);
  for (std::size_t k = 0; k < received.size(); ++k) {
    // Pulses are 5 samples long, so the first samples are 0, 5, 10 and 15. With one deciding
    // sample these become 2.5 or -1.5 and the other sixteen stay 0.25.
    const bool replaced = samplesPerPulse == 1 && k % 5 == 0;
    ASSERT_EQ(received[k], replaced ? signal[k] + 0.5 : 0.25) << "sample " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(SamplesPerPulse, AntipodalSendAgainTest, ::testing::Values(1, 3, 5));

TEST_F(AntipodalTest, SendAgainReturnsTheSignOfTheResentCopy) {
  // The train starts with a negative pulse, against the usual alternation, so the result has to
  // come from the clean sample and not from the parity of the pulse index.
  const SampleArray clean = {-2, -2, 2, 2};
  // A starting value that neither call can produce, so a slot left unwritten would be noticed.
  double slot = 99;
  // Pulse 0 starts at clean[0]: -2 + 2 = 0, and an exact zero counts as positive.
  EXPECT_EQ(SendAgain({.PulseValue = 2, .MeanS = 2.0, .StdS = 0.0}, 0, clean, 2, slot), 2);
  EXPECT_EQ(slot, 0.0);
  // Pulse 1 starts at clean[1 * 2], which is 2. Adding -2.5 gives -0.5, so the decision is
  // negative although a positive pulse was sent.
  EXPECT_EQ(SendAgain({.PulseValue = 2, .MeanS = -2.5, .StdS = 0.0}, 1, clean, 2, slot), -2);
  EXPECT_EQ(slot, -0.5);
}

// Two pulses of samples -3, 1, 1, 1, 1, both sent as +2, with G1S = 0.1: the first sample, the
// mean of two (-1), of four (0, inside the zone, resent noiselessly as +2) and of five (0.2).
TEST_F(AntipodalTest, SamplesPerPulseAveragesTheLeadingSamples) {
  struct Case {
    int SamplesPerPulse;
    std::int32_t Decision;
    int Requests;
  };
  for (const Case& c : {Case{1, -2, 0}, Case{2, -2, 0}, Case{4, 2, 2}, Case{5, 2, 0}}) {
    // The arrays are rebuilt for each case because detection can write resent samples into
    // received. Two positive pulses in a row also show that errors are counted against the signal
    // given, not against an assumed alternation.
    signal.assign(10, 2.0);
    received = {-3, 1, 1, 1, 1, -3, 1, 1, 1, 1};
    const AntipodalOutcome outcome =
        DecideAntipodal({.PulseValue = 2,
                         .MeanS = 0.0,
                         .StdS = 0.0,
                         .G1S = 0.1,
                         .SamplesPerPulse = c.SamplesPerPulse},
                        5, {signal, received}, {decisions, reconstructed}, {});
    EXPECT_EQ(decisions, (DecisionArray{c.Decision, c.Decision}))
        << c.SamplesPerPulse << " samples per pulse";
    EXPECT_EQ(outcome.SendAgainRequests, c.Requests) << c.SamplesPerPulse << " samples per pulse";
    // Both pulses are identical and sent as +2, so they are right or wrong together.
    EXPECT_EQ(outcome.Result.TotalErrors, c.Decision == 2 ? 0 : 2);
  }
}

TEST_F(AntipodalTest, OnePulseReportsOnlyZeroProgress) {
  CreateAntipodalSignals({.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414}, {10, 10},
                         {signal, received}, noise);
  std::vector<int> reports;
  const AntipodalOutcome outcome = DecideAntipodal(
      {.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414, .G1S = 1.225, .SamplesPerPulse = 1}, 10,
      {signal, received}, {decisions, reconstructed},
      [&](int percent) { reports.push_back(percent); });
  // A single pulse brings one report, at the start; a caller cannot rely on 100 to learn that a
  // run has ended.
  EXPECT_EQ(reports, std::vector<int>{0});
  EXPECT_EQ(outcome.Result.PulseCount, 1);
  // No seed is fixed in this test, so the one decision may be right or wrong, and the error ratio
  // can only be 0 or 1.
  EXPECT_TRUE(outcome.Result.MeanError == 0.0 || outcome.Result.MeanError == 1.0);
}

TEST_F(AntipodalTest, MillionPulsesReportAtMost101RisingPercentagesEndingAt100) {
  CreateAntipodalSignals({.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414}, {5'000'000, 5},
                         {signal, received}, noise);
  std::vector<int> reports;
  const AntipodalOutcome outcome = DecideAntipodal(
      {.PulseValue = 2, .MeanS = 0.0, .StdS = 1.414, .G1S = 1.225, .SamplesPerPulse = 1}, 5,
      {signal, received}, {decisions, reconstructed},
      [&](int percent) { reports.push_back(percent); });
  EXPECT_EQ(outcome.Result.PulseCount, 1'000'000);
  // ASSERT is needed here, since front() and back() below are undefined on an empty vector.
  ASSERT_FALSE(reports.empty());
  // There are 101 whole percentages from 0 to 100, so the limit means that no percentage is
  // reported twice, however many pulses there are.
  EXPECT_LE(reports.size(), 101U);
  EXPECT_EQ(reports.front(), 0);
  EXPECT_EQ(reports.back(), 100);
  for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_GT(reports[i], reports[i - 1]);
}

struct StatisticsCase {
  const char* Name;
  double G1s;
  int Amplitude;
  double Deviation;
  int SamplesPerPulse;
};

class AntipodalStatisticsTest : public AntipodalTest,
                                public ::testing::WithParamInterface<StatisticsCase> {};

// A million pulses, in two steps and in one pass: the simulated error and resend ratios agree with
// the exact probabilities within 5 binomial standard deviations. The decision value has deviation
// s / sqrt(samples per pulse); a resend is one sample, wrong with probability Phi(-A / s); by
// symmetry -A pulses behave alike.
TEST_P(AntipodalStatisticsTest, AgreesWithTheExactErrorProbability) {
  const StatisticsCase& c = GetParam();
  // A fixed seed makes the statistical check repeatable: it passes or fails the same way on each
  // run.
  SetRandomizeSeedForTesting(20260101);
  CreateAntipodalSignals({.PulseValue = c.Amplitude, .MeanS = 0.0, .StdS = c.Deviation},
                         {5'000'000, 5}, {signal, received}, noise);
  const AntipodalOutcome outcome =
      DecideAntipodal({.PulseValue = c.Amplitude,
                       .MeanS = 0.0,
                       .StdS = c.Deviation,
                       .G1S = c.G1s,
                       .SamplesPerPulse = c.SamplesPerPulse},
                      5, {signal, received}, {decisions, reconstructed}, {});
  const double a = c.Amplitude;
  const double valueDeviation = c.Deviation / std::sqrt(static_cast<double>(c.SamplesPerPulse));
  // The chance that a +A pulse falls at or below -G1, for a positive threshold. With the defaults
  // this is Phi((-1.225 - 2) / 1.414), about 0.011.
  const double decidedWrong = Phi((-c.G1s - a) / valueDeviation);
  const double zone =
      c.G1s > 0 ? Phi((c.G1s - a) / valueDeviation) - Phi((-c.G1s - a) / valueDeviation) : 0.0;
  // Without a zone there is one cut at G1, and a +A pulse is wrong when it falls below it. NoZone
  // gives Phi(-1), about 0.159.
  const double wrongAtOnce = c.G1s > 0 ? decidedWrong : Phi((c.G1s - a) / valueDeviation);
  // A pulse is wrong at once, or lands in the zone and its copy is wrong. The copy uses the full
  // deviation, not the averaged one. For the defaults this is about 0.011 + 0.281 * 0.079 = 0.033.
  const double error = wrongAtOnce + zone * Phi(-a / c.Deviation);

  // The one-pass run draws its resends in another order, but from the same distributions.
  SetRandomizeSeedForTesting(20260102);
  const AntipodalOutcome onePass =
      SimulateAntipodal({.PulseValue = c.Amplitude,
                         .MeanS = 0.0,
                         .StdS = c.Deviation,
                         .G1S = c.G1s,
                         .SamplesPerPulse = c.SamplesPerPulse},
                        {5'000'000, 5}, {signal, received}, {decisions, reconstructed}, {});

  for (const AntipodalOutcome& run : {outcome, onePass}) {
    // Held as a double so that the products and the ratio below are not integer arithmetic.
    const double n = run.Result.PulseCount;
    ASSERT_EQ(n, 1'000'000);
    // For the defaults about 33,300 errors are expected, with a standard deviation near 180, so
    // the count may be off by roughly 900.
    EXPECT_NEAR(run.Result.TotalErrors, n * error, 5 * std::sqrt(n * error * (1 - error)));
    // The small addend keeps the tolerance above zero when the zone is empty. It is far below one
    // request, so even a single resend would then fail.
    EXPECT_NEAR(run.SendAgainRequests, n * zone, 5 * std::sqrt(n * zone * (1 - zone)) + 1e-9);
    EXPECT_DOUBLE_EQ(run.Result.MeanError, run.Result.TotalErrors / n);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AntipodalStatisticsTest,
                         ::testing::Values(StatisticsCase{"Defaults", 1.225, 2, 1.414, 1},
                                           StatisticsCase{"NarrowZone", 0.5, 1, 1.0, 1},
                                           StatisticsCase{"ZoneWiderThanAmplitude", 3.0, 2, 1.414,
                                                          1},
                                           StatisticsCase{"NoZone", 0.0, 1, 1.0, 1},
                                           StatisticsCase{"WholePulseAveraged", 1.225, 2, 1.414, 5},
                                           StatisticsCase{"ThreeSamplesAveraged", 2.0, 1, 2.0, 3}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

struct SimulateCase {
  const char* Name;
  int Samples;
  int Length;
  int SamplesPerPulse;
  double G1s;
  double Mean;
  double Deviation;
};

class AntipodalSimulateTest : public AntipodalTest,
                              public ::testing::WithParamInterface<SimulateCase> {};

// The one-pass run must be indistinguishable from generation followed by detection: the same
// arrays, outcome and progress reports, and the generator left in the same state, also where
// many pulses are sent again (a resend draws from a stream the noise does not move).
TEST_P(AntipodalSimulateTest, EqualsGenerationFollowedByDetection) {
  const SimulateCase& c = GetParam();
  // Set once for both routes: generation and the one-pass run each reseed from it, while detection
  // carries on from where generation left the generator.
  SetRandomizeSeedForTesting(8080);
  std::vector<int> expectedReports;
  CreateAntipodalSignals({.PulseValue = 2, .MeanS = c.Mean, .StdS = c.Deviation},
                         {c.Samples, c.Length}, {signal, received});
  const AntipodalOutcome expected =
      DecideAntipodal({.PulseValue = 2,
                       .MeanS = c.Mean,
                       .StdS = c.Deviation,
                       .G1S = c.G1s,
                       .SamplesPerPulse = c.SamplesPerPulse},
                      c.Length, {signal, received}, {decisions, reconstructed},
                      [&](int percent) { expectedReports.push_back(percent); });
  // One single draw and one bulk draw are taken, because the two kinds can advance separately. The
  // second route must repeat them in the same order.
  const double expectedNext = RandomGauss(0.0, 1.0);
  double expectedNextBulk = 0;
  FillGauss(std::span<double>(&expectedNextBulk, 1), 0.0, 1.0);

  // The output arrays start out empty or with stale contents of the wrong size, so the one-pass
  // run has to resize and overwrite them itself.
  SampleArray oneSignal = {1, 2, 3};
  SampleArray oneReceived;
  DecisionArray oneDecisions;
  DecisionArray oneReconstructed(7, 7);
  std::vector<int> reports;
  const AntipodalOutcome outcome = SimulateAntipodal(
      {.PulseValue = 2,
       .MeanS = c.Mean,
       .StdS = c.Deviation,
       .G1S = c.G1s,
       .SamplesPerPulse = c.SamplesPerPulse},
      {c.Samples, c.Length}, {oneSignal, oneReceived}, {oneDecisions, oneReconstructed},
      [&](int percent) { reports.push_back(percent); });
  EXPECT_EQ(RandomGauss(0.0, 1.0), expectedNext);
  double nextBulk = 0;
  FillGauss(std::span<double>(&nextBulk, 1), 0.0, 1.0);
  EXPECT_EQ(nextBulk, expectedNextBulk);
  EXPECT_EQ(outcome.Result.PulseCount, expected.Result.PulseCount);
  EXPECT_EQ(outcome.Result.TotalErrors, expected.Result.TotalErrors);
  EXPECT_EQ(outcome.Result.MeanError, expected.Result.MeanError);
  EXPECT_EQ(outcome.SendAgainRequests, expected.SendAgainRequests);
  EXPECT_EQ(oneSignal, signal);
  EXPECT_EQ(oneReceived, received);
  EXPECT_EQ(oneDecisions, decisions);
  EXPECT_EQ(oneReconstructed, reconstructed);
  // The whole sequence is compared, so the one-pass run may neither skip, repeat nor reorder a
  // percentage.
  EXPECT_EQ(reports, expectedReports);
}

// In NoiselessOddPulsesResent the even pulses arrive as 2.5 and are decided, while the odd ones
// arrive as -1.5, inside the zone of 2.0, and are sent again. The resending cases matter most for
// the generator state, as noise and resends are then drawn in one pass.
INSTANTIATE_TEST_SUITE_P(
    Runs, AntipodalSimulateTest,
    ::testing::Values(SimulateCase{"NoZone", 10000, 5, 1, 0.0, 0.0, 1.414},
                      SimulateCase{"NegativeThresholdAveraged", 70000, 7, 3, -0.5, 0.3, 2.0},
                      SimulateCase{"WholePulseNoZone", 10000, 5, 5, -1.0, 0.0, 1.414},
                      SimulateCase{"NoiselessEveryPulseResent", 10000, 5, 1, 2.5, 0.0, 0.0},
                      SimulateCase{"NoiselessOddPulsesResent", 10000, 5, 2, 2.0, 0.5, 0.0},
                      SimulateCase{"OnePulse", 10, 10, 10, 0.0, 0.0, 1.414},
                      SimulateCase{"ManyBlocks", 1'000'000, 5, 1, -0.1, -0.5, 1.0},
                      SimulateCase{"DefaultsResending", 10000, 5, 1, 1.225, 0.0, 1.414},
                      SimulateCase{"OddLengthPartlyAveragedResending", 70000, 7, 3, 1.0, 0.3, 2.0},
                      SimulateCase{"LongPulsesWholeAveragedResending", 50000, 100, 100, 2.0, 0.0,
                                   1.414},
                      SimulateCase{"ManyBlocksResending", 1'000'000, 5, 1, 0.5, -0.1, 1.0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

struct ExtremeCase {
  const char* Name;
  double Mean;
  double Deviation;
  double G1s;
  int SamplesPerPulse;
};

class AntipodalExtremeTest : public AntipodalTest,
                             public ::testing::WithParamInterface<ExtremeCase> {};

// Overflowing noise (inf, and NaN means of inf and -inf) must still end with a decision per pulse,
// in two steps and in one pass.
TEST_P(AntipodalExtremeTest, FiniteButExtremeInputsStillDecideEveryPulse) {
  const ExtremeCase& c = GetParam();
  // Both routes use the same vectors, so the one-pass run also starts with the extreme values left
  // by the two-step run.
  for (const bool onePass : {false, true}) {
    AntipodalOutcome outcome;
    if (onePass) {
      outcome = SimulateAntipodal({.PulseValue = 2,
                                   .MeanS = c.Mean,
                                   .StdS = c.Deviation,
                                   .G1S = c.G1s,
                                   .SamplesPerPulse = c.SamplesPerPulse},
                                  {10000, 5}, {signal, received}, {decisions, reconstructed}, {});
    } else {
      CreateAntipodalSignals({.PulseValue = 2, .MeanS = c.Mean, .StdS = c.Deviation}, {10000, 5},
                             {signal, received}, noise);
      outcome = DecideAntipodal({.PulseValue = 2,
                                 .MeanS = c.Mean,
                                 .StdS = c.Deviation,
                                 .G1S = c.G1s,
                                 .SamplesPerPulse = c.SamplesPerPulse},
                                5, {signal, received}, {decisions, reconstructed}, {});
    }
    EXPECT_EQ(outcome.Result.PulseCount, 2000);
    EXPECT_GE(outcome.Result.TotalErrors, 0);
    EXPECT_LE(outcome.Result.TotalErrors, 2000);
    EXPECT_LE(outcome.SendAgainRequests, 2000);
    // A NaN compares false with everything, so a decision has to come from a fallback branch and
    // not from a comparison that succeeds. The value must still be one of the two amplitudes.
    for (const std::int32_t d : decisions) ASSERT_TRUE(d == 2 || d == -2);
  }
}

// With a deviation of 1e308, a deviate beyond about 1.8 deviations exceeds the range of double and
// becomes infinite. With the mean -1e300 the amplitude 2 is lost in rounding. The threshold 1e308
// puts each pulse of ordinary noise in the zone, which takes the requests to their upper bound of
// 2000.
INSTANTIATE_TEST_SUITE_P(Cases, AntipodalExtremeTest,
                         ::testing::Values(ExtremeCase{"HugeDeviation", 0.0, 1e308, 1.225, 1},
                                           ExtremeCase{"HugeDeviationAveraged", 0.0, 1e308, 1.225,
                                                       5},
                                           ExtremeCase{"HugeNegativeMean", -1e300, 1.414, 1.225, 1},
                                           ExtremeCase{"BothAveraged", -1e300, 1e308, 1e308, 5},
                                           ExtremeCase{"HugeThreshold", 0.0, 1.414, 1e308, 1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

}  // namespace
}  // namespace trelvane
