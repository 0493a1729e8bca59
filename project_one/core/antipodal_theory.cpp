// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_one/core/antipodal_theory.h"

#include "common/core/decision_value.h"
#include "common/core/gaussian_tail.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace trelvane {

namespace {

// How a pulse of value `signal` is decided, as probabilities.
struct PulseDecision {
  double Plus = 0;       // decided +A, at once or after a request
  double Minus = 0;      // decided -A, at once or after a request
  double SendAgain = 0;  // a request was made
};

PulseDecision DecideAntipodalPulse(const ReceiverSettings& settings, double signal) {
  const double g = settings.G1S;
  const DecisionValueLaw value =
      DecisionValueOf(signal, settings.MeanS, settings.StdS, settings.SamplesPerPulse);
  PulseDecision decision;
  if (!(g > 0.0)) {
    // -g >= g: every value below g is also at most -g, so there is no zone.
    decision.Plus = ProbabilityAtLeast(value, g);
    decision.Minus = ProbabilityBelow(value, g);
    return decision;
  }
  const DecisionValueLaw resent = DecisionValueOf(signal, settings.MeanS, settings.StdS, 1);
  decision.SendAgain = ProbabilityStrictlyBetween(value, -g, g);
  decision.Plus =
      ProbabilityAtLeast(value, g) + decision.SendAgain * ProbabilityAtLeast(resent, 0.0);
  decision.Minus =
      ProbabilityAtMost(value, -g) + decision.SendAgain * ProbabilityBelow(resent, 0.0);
  return decision;
}

// G1* = v / (2 A) ln((1 - q) / q) with q = Q(A / s), the zero of dPe/dG1 for a decision value
// of variance v = s^2 / samples and a resend of one sample of deviation s. Precondition: A > 0,
// s > 0.
double BestSendAgainThreshold(double amplitude, double std, int samples) {
  const double x = amplitude / std;
  // ln((1 - q) / q) = ln(1 - q) - ln q; q < 1/2 here, so the logarithm is positive.
  const double logOdds = std::log1p(-GaussianQ(x)) - LogGaussianQ(x);
  // One sample divides by 1, which changes nothing: the threshold of the System page's model.
  const double variance = std * std / static_cast<double>(samples);
  return variance / (2.0 * amplitude) * logOdds;
}

// The expected error ratio of a run of the receiver at threshold g, with as many +A as -A pulses.
double EqualMixError(ReceiverSettings settings, double g) {
  settings.G1S = g;
  return ExpectedAntipodalRun(settings, 2).ErrorRatio;
}

// With a noise mean the zone, symmetric about 0, no longer sits midway between the two pulses'
// laws, and dPe/dG1 = 0 has no closed form: the lowest point of a scan of G1 from 0 to
// A + |m| + 8 s (past it nearly every pulse is resent and Pe no longer changes), refined by
// golden sections between the scan's neighbours of that point.
// Pe can be flat over a range of G1: a noise mean of A puts the lower pulse's law on 0, where a
// resend errs half the time whatever G1 is, and at a high SNR the differences fall below what a
// double resolves. Values that differ by no more than rounding are equally good, and of those the
// smallest G1 is taken, so that the best G1, and the send-again ratio with it, do not jump
// between equally good thresholds from one SNR to the next. Precondition: A > 0, s > 0.
double BestBiasedThreshold(const ReceiverSettings& settings) {
  constexpr int kScanSteps = 400;
  constexpr int kMaxSections = 200;
  constexpr double kEquallyGood = 1e-12;  // relative: far above rounding, far below what shows
  const double end = settings.PulseValue + std::abs(settings.MeanS) + 8.0 * std::abs(settings.StdS);
  const double step = end / kScanSteps;
  std::array<double, kScanSteps + 1> scan{};
  for (int i = 0; i <= kScanSteps; ++i) scan[i] = EqualMixError(settings, i * step);
  const double lowestError = *std::ranges::min_element(scan);
  const double tolerance = lowestError * kEquallyGood;
  const int lowest = static_cast<int>(
      std::ranges::find_if(scan, [&](double error) { return error <= lowestError + tolerance; }) -
      scan.begin());
  const double goldenFraction = (3.0 - std::sqrt(5.0)) / 2.0;
  double low = std::max(lowest - 1, 0) * step;
  double high = std::min(lowest + 1, kScanSteps) * step;
  double left = low + goldenFraction * (high - low);
  double right = high - goldenFraction * (high - low);
  double leftError = EqualMixError(settings, left);
  double rightError = EqualMixError(settings, right);
  for (int i = 0; i < kMaxSections && right - left > 1e-13 * end; ++i) {
    if (leftError <= rightError) {
      high = right;
      right = left;
      rightError = leftError;
      left = low + goldenFraction * (high - low);
      leftError = EqualMixError(settings, left);
    } else {
      low = left;
      left = right;
      leftError = rightError;
      right = high - goldenFraction * (high - low);
      rightError = EqualMixError(settings, right);
    }
  }
  const double refined = leftError <= rightError ? left : right;
  // Only a refinement that is better beyond rounding moves the threshold off the scan's point.
  return std::min(leftError, rightError) < scan[lowest] - tolerance ? refined : lowest * step;
}

}  // namespace

AntipodalTheory ExactAntipodal(double mean, double std, double g1) {
  AntipodalTheory theory;
  theory.MaxDistrValue = GaussianPeakDensity(std);
  const double q = GaussianQ(mean / std);
  theory.OverlapArea = 2.0 * q;
  theory.PKError = q;
  theory.PAError = GaussianQ((g1 + mean) / std);
  // Phi((G1 + A) / s) - Phi((A - G1) / s) is the standard normal mass between the two.
  theory.PQError = g1 > 0.0 ? GaussianInterval((mean - g1) / std, (g1 + mean) / std) : 0.0;
  theory.Pe = theory.PKError * theory.PQError + theory.PAError;
  return theory;
}

std::optional<ThresholdPe> BestAntipodalThreshold(double mean, double std) {
  if (!(mean > 0.0)) return std::nullopt;
  const double g1 = BestSendAgainThreshold(mean, std, 1);
  return ThresholdPe{g1, ExactAntipodal(mean, std, g1).Pe};
}

std::optional<double> BestAntipodalRunThreshold(const ReceiverSettings& settings) {
  const double amplitude = settings.PulseValue;
  if (!(amplitude > 0.0) || settings.StdS == 0.0) return std::nullopt;
  if (settings.MeanS != 0.0) return BestBiasedThreshold(settings);
  return BestSendAgainThreshold(amplitude, std::abs(settings.StdS), settings.SamplesPerPulse);
}

AntipodalRunExpectation ExpectedAntipodalRun(const ReceiverSettings& settings, int pulseCount) {
  if (pulseCount <= 0) return AntipodalRunExpectation{};
  const double amplitude = settings.PulseValue;
  const PulseDecision plusPulse = DecideAntipodalPulse(settings, amplitude);
  const PulseDecision minusPulse = DecideAntipodalPulse(settings, -amplitude);
  // Whole pulses of each kind: ceil(N / 2) even p from 0, floor(N / 2) odd p.
  const int plusCount = (pulseCount + 1) / 2;
  const int minusCount = pulseCount / 2;
  // +A and -A are the same number when A = 0: every decision is then right.
  const double plusWrong = amplitude != 0.0 ? plusPulse.Minus : 0.0;
  const double minusWrong = amplitude != 0.0 ? minusPulse.Plus : 0.0;
  AntipodalRunExpectation expectation;
  expectation.ErrorRatio = (plusCount * plusWrong + minusCount * minusWrong) / pulseCount;
  expectation.SendAgainRatio =
      (plusCount * plusPulse.SendAgain + minusCount * minusPulse.SendAgain) / pulseCount;
  return expectation;
}

}  // namespace trelvane
