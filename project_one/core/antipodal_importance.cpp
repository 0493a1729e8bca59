// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_one/core/antipodal_importance.h"

#include "common/core/decision_value.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace trelvane {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The events of a pulse of value `level`, sent as +A (`plus`) or as -A: its first decision wrong,
// the decision value in the zone, and the resent sample on the wrong side of 0. A pulse is wrong
// when decided as the other one, whatever the sign of A.
struct PulseEvents {
  NormalEvent FirstWrong;
  NormalEvent Zone;
  NormalEvent ResentWrong;
};

PulseEvents EventsOf(const ReceiverSettings& settings, double level, bool plus) {
  const double g = settings.G1S;
  const DecisionValueLaw value =
      DecisionValueOf(level, settings.MeanS, settings.StdS, settings.SamplesPerPulse);
  const DecisionValueLaw resent = DecisionValueOf(level, settings.MeanS, settings.StdS, 1);
  PulseEvents events;
  // Without a zone (g <= 0) the value is +A from g up and -A below it.
  const double wrongEdge = g > 0.0 ? (plus ? -g : g) : g;
  events.FirstWrong =
      plus ? NormalEvent{value, -kInfinity, wrongEdge} : NormalEvent{value, wrongEdge, kInfinity};
  events.Zone = NormalEvent{value, -g, g};
  events.ResentWrong =
      plus ? NormalEvent{resent, -kInfinity, 0.0} : NormalEvent{resent, 0.0, kInfinity};
  return events;
}

// With StdS = 0 every pulse of a level is decided the same way: the receiver's rule applied to
// the one decision value and the one resent value.
AntipodalImportancePoint Deterministic(const ReceiverSettings& settings) {
  const double g = settings.G1S;
  double errors = 0;
  double requests = 0;
  for (const bool plus : {true, false}) {
    const double level = plus ? settings.PulseValue : -settings.PulseValue;
    const double value =
        DecisionValueOf(level, settings.MeanS, 0.0, settings.SamplesPerPulse).Centre;
    const double resent = DecisionValueOf(level, settings.MeanS, 0.0, 1).Centre;
    bool decidedPlus = value >= g;
    if (!decidedPlus && g > 0.0 && value > -g) {
      requests += 0.5;
      decidedPlus = resent >= 0.0;
    }
    if (settings.PulseValue != 0 && decidedPlus != plus) errors += 0.5;
  }
  AntipodalImportancePoint point;
  point.Error.Estimate = errors;
  point.Error.Interval = {errors, errors};
  point.Error.TargetMet = true;
  point.SendAgainRatio = requests;
  return point;
}

}  // namespace

AntipodalImportancePoint AntipodalImportanceSampling(const ReceiverSettings& settings,
                                                     double targetRelativeError,
                                                     long long maxPulses, std::uint64_t seed) {
  if (settings.StdS == 0.0) return Deterministic(settings);
  const double amplitude = settings.PulseValue;
  const bool zone = settings.G1S > 0.0;
  const PulseEvents plus = EventsOf(settings, amplitude, true);
  const PulseEvents minus = EventsOf(settings, -amplitude, false);
  const double zoneWeight = zone ? 0.5 : 0.0;
  // Terms 0 and 1 hold the zone of +A and -A, so that the send-again ratio can be read off them.
  std::vector<ProductTerm> terms;
  if (amplitude == 0.0) {
    // +A and -A are the same value: no errors, but the zone still asks for resends.
    terms.push_back({zoneWeight, {plus.Zone}});
    terms.push_back({zoneWeight, {minus.Zone}});
  } else {
    terms.push_back({zoneWeight, {plus.Zone, plus.ResentWrong}});
    terms.push_back({zoneWeight, {minus.Zone, minus.ResentWrong}});
    terms.push_back({0.5, {plus.FirstWrong}});
    terms.push_back({0.5, {minus.FirstWrong}});
  }
  const SamplingTarget target{targetRelativeError, maxPulses};
  const ProductSumEstimate sum = EstimateProductSum(terms, target, seed);

  AntipodalImportancePoint point;
  if (amplitude != 0.0) {
    point.Error = sum.Point;
  } else {
    point.Error.Interval = {0.0, 0.0};
    point.Error.Pulses = sum.Point.Pulses;
    point.Error.TargetMet = true;
  }
  if (zone) {
    double requests = 0;
    double variance = 0;
    for (std::size_t t = 0; t < 2; ++t) {
      const FactorEstimate& zoneEstimate = sum.Factors.at(t).at(0);
      requests += 0.5 * zoneEstimate.Estimate;
      variance += 0.25 * zoneEstimate.Variance;
    }
    point.SendAgainRatio = requests;
    point.SendAgainStandardError = std::sqrt(variance);
  }
  return point;
}

}  // namespace trelvane
