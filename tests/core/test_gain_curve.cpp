// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pe against Samples/Pulse: the points are the receivers' own curve points with L samples per
// pulse, the exact Pe follows the square-root law of the averaged noise (the single-sample Pe at
// SNR + 10 log10(L) dB) wherever the decision rests on the averaged value alone, Project #1's
// one-sample resend gains nothing, and seeded Monte-Carlo points agree with the exact curve.
#include "common/core/gain_curve.h"
#include "common/core/monte_carlo_run.h"
#include "common/core/snr_curve.h"
#include "common/core/wilson_interval.h"
#include "project_one/core/antipodal_receiver.h"
#include "project_one/core/antipodal_theory.h"
#include "project_two/core/on_off_receiver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace trelvane {
namespace {

const AntipodalReceiver kAntipodal;
const OnOffReceiver kOnOff;

CurveOptions GainOptions(CurveThresholdRule rule, double fixedSnrDb, std::vector<int> samples,
                         int pulses) {
  CurveOptions options;
  options.Axis = CurveAxis::SamplesPerPulse;
  options.Rule = rule;
  options.FixedSnrDb = fixedSnrDb;
  options.SamplesPerPulse = std::move(samples);
  options.PulsesPerPoint = pulses;
  return options;
}

// The receiver's Pe-against-SNR plan at one SNR for `page`.
CurvePlan PlanAtSnr(const Receiver& receiver, const ReceiverSettings& page, CurveThresholdRule rule,
                    double snrDb, int pulses) {
  CurveOptions options;
  options.SnrDb = {snrDb};
  options.Rule = rule;
  options.PulsesPerPoint = pulses;
  return receiver.PlanCurve(page, options);
}

struct GainCase {
  std::string Name;
  const Receiver* Who = nullptr;
  ReceiverSettings Page;
  CurveThresholdRule Rule = CurveThresholdRule::Fixed;
  double FixedSnrDb = 0;
};

// Cases whose decision rests on the averaged value alone: Project #2 always, Project #1 with no
// send-again zone (G1 <= 0).
std::vector<GainCase> SquareRootLawCases() {
  return {
      {"on-off fixed G1", &kOnOff, {5, 0, 1, 2.5, 1, 0.5}, CurveThresholdRule::Fixed, 0},
      {"on-off MAP, P1 0.3", &kOnOff, {5, 0, 1, 2.5, 1, 0.3}, CurveThresholdRule::Best, -3},
      {"on-off noise mean 0.4", &kOnOff, {3, 0.4, 1, 1.2, 7, 0.5}, CurveThresholdRule::Fixed, 2},
      {"antipodal G1 0", &kAntipodal, {2, 0, 1, 0, 1}, CurveThresholdRule::Fixed, 0},
      {"antipodal G1 -0.5, mean 0.3",
       &kAntipodal,
       {2, 0.3, 1, -0.5, 4},
       CurveThresholdRule::Fixed,
       -2},
  };
}

// The plan's x is L and every point is the receiver's own curve point at the fixed SNR with L
// samples per pulse: the same threshold and exact values, and a Monte-Carlo point that decides
// L samples per pulse (the counts of MonteCarloPointAt at L, not those of the page's own L).
TEST(GainCurveTest, PointsAreTheReceiversCurveWithLSamples) {
  for (const GainCase& c : SquareRootLawCases()) {
    SCOPED_TRACE(c.Name);
    const std::vector<int> samples = GainCurveSamples();
    const CurvePlan plan =
        PlanGainCurve(*c.Who, c.Page, GainOptions(c.Rule, c.FixedSnrDb, samples, 3000));
    ASSERT_EQ(plan.SamplesPerPulse, samples);
    EXPECT_EQ(plan.Axis, CurveAxis::SamplesPerPulse);
    EXPECT_EQ(plan.X(), std::vector<double>(samples.begin(), samples.end()));
    EXPECT_EQ(plan.SnrDb, std::vector<double>(samples.size(), c.FixedSnrDb));
    EXPECT_EQ(plan.LeftOut, 0U);
    ASSERT_EQ(plan.Points.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
      SCOPED_TRACE(samples[i]);
      ReceiverSettings atL = c.Page;
      atL.SamplesPerPulse = samples[i];
      const CurvePlan single = PlanAtSnr(*c.Who, atL, c.Rule, c.FixedSnrDb, 3000);
      EXPECT_EQ(plan.Thresholds[i], single.Thresholds.at(0));
      EXPECT_EQ(plan.ExactError[i], single.ExactError.at(0));
      EXPECT_EQ(plan.ExactSendAgain.size(), c.Who == &kAntipodal ? samples.size() : 0U);
      if (samples[i] != 1 && samples[i] != 10) continue;  // two L suffice for the counts
      MonteCarloPoint point = plan.Points[i];
      point.Seed = 11;
      atL.StdS = DeviationAtSnr(c.Page.PulseValue, c.FixedSnrDb);
      atL.G1S = plan.Thresholds[i];
      EXPECT_EQ(RunMonteCarloPoint(point, 1).Counts,
                RunMonteCarloPoint(c.Who->MonteCarloPointAt(atL, 3000, 0, 11), 1).Counts);
    }
  }
}

// The averaged noise has deviation s / sqrt(L): the exact Pe at L is the single-sample Pe at
// SNR + 10 log10(L) dB, to rounding.
TEST(GainCurveTest, ExactPeIsTheSingleSamplePeAtTheGainedSnr) {
  for (const GainCase& c : SquareRootLawCases()) {
    SCOPED_TRACE(c.Name);
    const std::vector<int> samples{1, 2, 3, 10, 50};
    const CurvePlan plan =
        PlanGainCurve(*c.Who, c.Page, GainOptions(c.Rule, c.FixedSnrDb, samples, 1000));
    ASSERT_EQ(plan.ExactError.size(), samples.size());
    ReceiverSettings oneSample = c.Page;
    oneSample.SamplesPerPulse = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      SCOPED_TRACE(samples[i]);
      const double gainedSnr = c.FixedSnrDb + 10 * std::log10(static_cast<double>(samples[i]));
      const double expected =
          PlanAtSnr(*c.Who, oneSample, c.Rule, gainedSnr, 1000).ExactError.at(0);
      ASSERT_GT(expected, 0);
      EXPECT_NEAR(plan.ExactError[i], expected, 1e-12 * expected);
    }
    // The law gains: Pe falls with L.
    for (std::size_t i = 1; i < samples.size(); ++i) {
      EXPECT_LT(plan.ExactError[i], plan.ExactError[i - 1]);
    }
  }
}

// Project #1 with a send-again zone: the averaged value decides or asks again with deviation
// s / sqrt(L), but the resend is one fresh sample of deviation s, so Pe at L is
// PAError(s / sqrt(L)) + PQError(s / sqrt(L)) PKError(s) of the Theory page's exact values, and
// not the single-sample Pe at the gained SNR.
TEST(GainCurveTest, AntipodalResendOfOneSampleGainsNothing) {
  const int amplitude = 2;
  for (const CurveThresholdRule rule : {CurveThresholdRule::Fixed, CurveThresholdRule::Best}) {
    SCOPED_TRACE(rule == CurveThresholdRule::Best ? "best G1" : "fixed G1");
    const double fixedSnrDb = -1;
    const std::vector<int> samples{1, 4, 25};
    const CurvePlan plan = PlanGainCurve(kAntipodal, {amplitude, 0, 1, 1.225, 1},
                                         GainOptions(rule, fixedSnrDb, samples, 1000));
    ASSERT_EQ(plan.ExactError.size(), samples.size());
    const double s = DeviationAtSnr(amplitude, fixedSnrDb);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      SCOPED_TRACE(samples[i]);
      const double g1 = plan.Thresholds[i];
      ASSERT_GT(g1, 0);
      const AntipodalTheory averaged =
          ExactAntipodal(amplitude, s / std::sqrt(static_cast<double>(samples[i])), g1);
      const AntipodalTheory resent = ExactAntipodal(amplitude, s, g1);
      const double expected = averaged.PAError + averaged.PQError * resent.PKError;
      EXPECT_NEAR(plan.ExactError[i], expected, 1e-12 * expected);
      EXPECT_NEAR(plan.ExactSendAgain[i], averaged.PQError, 1e-12 * averaged.PQError);
      if (samples[i] > 1) {
        const double gained =
            ExactAntipodal(amplitude,
                           DeviationAtSnr(amplitude, fixedSnrDb + 10 * std::log10(samples[i])), g1)
                .Pe;
        EXPECT_GT(plan.ExactError[i], gained * 1.5);
      }
    }
  }
}

// Seeded Monte-Carlo points of the whole curve fall around the exact curve: the exact Pe lies
// within the Wilson 95 % interval of nearly every point (one miss in twenty is expected).
TEST(GainCurveTest, SeededPointsAgreeWithTheExactCurve) {
  const std::vector<GainCase> cases{
      {"on-off fixed G1", &kOnOff, {5, 0, 1, 2.5, 1, 0.5}, CurveThresholdRule::Fixed, -3},
      {"on-off MAP, P1 0.3", &kOnOff, {5, 0, 1, 2.5, 1, 0.3}, CurveThresholdRule::Best, -5},
      {"antipodal G1 1.225", &kAntipodal, {2, 0, 1, 1.225, 1}, CurveThresholdRule::Fixed, -3},
      {"antipodal best G1", &kAntipodal, {2, 0, 1, 1.225, 1}, CurveThresholdRule::Best, -6},
  };
  constexpr int kPointPulses = 20'000;
  for (const GainCase& c : cases) {
    SCOPED_TRACE(c.Name);
    CurvePlan plan = PlanGainCurve(
        *c.Who, c.Page, GainOptions(c.Rule, c.FixedSnrDb, GainCurveSamples(), kPointPulses));
    for (std::size_t i = 0; i < plan.Points.size(); ++i) plan.Points[i].Seed = CurvePointSeed(7, i);
    const std::vector<MonteCarloPointResult> results = RunMonteCarloCurve(plan.Points, 2);
    ASSERT_EQ(results.size(), plan.ExactError.size());
    std::size_t inside = 0;
    std::size_t withErrors = 0;  // an interval from 0 errors says little: most must have some
    for (std::size_t i = 0; i < results.size(); ++i) {
      const MonteCarloCounts& counts = results[i].Counts;
      ASSERT_EQ(counts.Pulses, kPointPulses);
      if (counts.Errors > 0) ++withErrors;
      const ConfidenceInterval interval = WilsonInterval(counts.Errors, counts.Pulses);
      if (interval.Low <= plan.ExactError[i] && plan.ExactError[i] <= interval.High) {
        ++inside;
      }
    }
    EXPECT_GE(inside, results.size() - 2);
    EXPECT_GE(withErrors, results.size() - 3);
  }
}

// An L whose rule has no threshold is left out and counted: the MAP threshold of a prior of 1.
TEST(GainCurveTest, LWithoutThresholdIsLeftOut) {
  const CurvePlan plan = PlanGainCurve(kOnOff, {5, 0, 1, 2.5, 1, 1.0},
                                       GainOptions(CurveThresholdRule::Best, 0, {1, 2, 5}, 100));
  EXPECT_TRUE(plan.SamplesPerPulse.empty());
  EXPECT_TRUE(plan.Points.empty());
  EXPECT_EQ(plan.LeftOut, 3U);
}

}  // namespace
}  // namespace trelvane
