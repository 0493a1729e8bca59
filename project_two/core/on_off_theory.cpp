// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/core/on_off_theory.h"

#include "common/core/decision_value.h"
#include "common/core/gaussian_tail.h"

#include <cmath>

namespace trelvane {

namespace {

// The probabilities that a pulse of each kind is decided wrongly in a run.
struct WrongDecisions {
  double On = 0;   // a pulse A decided 0
  double Off = 0;  // a pulse 0 decided A
};

WrongDecisions WrongDecisionsOf(const ReceiverSettings& settings) {
  const int samples = settings.SamplesPerPulse;
  const DecisionValueLaw on =
      DecisionValueOf(settings.PulseValue, settings.MeanS, settings.StdS, samples);
  const DecisionValueLaw off = DecisionValueOf(0.0, settings.MeanS, settings.StdS, samples);
  return {ProbabilityBelow(on, settings.G1S), ProbabilityAtLeast(off, settings.G1S)};
}

// G1* = A / 2 + v / A ln(P2 / P1) for decision values of variance v about 0 and A.
double MapThreshold(double amplitude, double variance, double p1, double p2) {
  return amplitude / 2.0 + variance / amplitude * std::log(p2 / p1);
}

}  // namespace

OnOffTheory ExactOnOff(double mean, double std, double g1, double p1, double p2) {
  OnOffTheory theory;
  theory.MaxDistrValue = GaussianPeakDensity(std);
  theory.PE0Error = GaussianQ(g1 / std);
  theory.PE1Error = GaussianPhi((g1 - mean) / std);
  theory.Pe = p2 * theory.PE0Error + p1 * theory.PE1Error;
  return theory;
}

std::optional<ThresholdPe> MapOnOffThreshold(double mean, double std, double p1, double p2) {
  if (!(mean > 0.0 && p1 > 0.0 && p2 > 0.0)) return std::nullopt;
  const double g1 = MapThreshold(mean, std * std, p1, p2);
  return ThresholdPe{g1, ExactOnOff(mean, std, g1, p1, p2).Pe};
}

std::optional<double> MapOnOffRunThreshold(const ReceiverSettings& settings) {
  const double p1 = settings.P1S;
  const double amplitude = settings.PulseValue;
  const double p2 = 1.0 - p1;
  if (!(amplitude > 0.0 && p1 > 0.0 && p2 > 0.0) || settings.StdS == 0.0) return std::nullopt;
  // One sample divides by 1, which changes nothing: the threshold of the System page's model.
  const double variance =
      settings.StdS * settings.StdS / static_cast<double>(settings.SamplesPerPulse);
  return settings.MeanS + MapThreshold(amplitude, variance, p1, p2);
}

double ExpectedOnOffErrorRatio(const ReceiverSettings& settings, PulseCounts counts) {
  const int pulseCount = counts.Ones + counts.Zeros;
  if (pulseCount <= 0 || settings.PulseValue == 0) return 0.0;
  const WrongDecisions wrong = WrongDecisionsOf(settings);
  return (counts.Ones * wrong.On + counts.Zeros * wrong.Off) / pulseCount;
}

double ExpectedOnOffErrorProbability(const ReceiverSettings& settings) {
  const double p1 = settings.P1S;
  if (settings.PulseValue == 0) return 0.0;
  const WrongDecisions wrong = WrongDecisionsOf(settings);
  return p1 * wrong.On + (1.0 - p1) * wrong.Off;
}

}  // namespace trelvane
