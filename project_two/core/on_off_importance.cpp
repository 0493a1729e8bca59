// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/core/on_off_importance.h"

#include "common/core/decision_value.h"

#include <cmath>
#include <limits>
#include <vector>

namespace trelvane {

ImportancePoint OnOffImportanceSampling(const ReceiverSettings& settings,
                                        double targetRelativeError, long long maxPulses,
                                        std::uint64_t seed) {
  if (settings.PulseValue == 0) {
    ImportancePoint none;
    none.TargetMet = true;
    return none;
  }
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const int samples = settings.SamplesPerPulse;
  const DecisionValueLaw on =
      DecisionValueOf(settings.PulseValue, settings.MeanS, settings.StdS, samples);
  const DecisionValueLaw off = DecisionValueOf(0.0, settings.MeanS, settings.StdS, samples);
  const double g = settings.G1S;
  const double p1 = settings.P1S;
  // An on pulse is wrong below g, an off pulse from g up. With StdS = 0 both are exact (the
  // deterministic events count their ends in, and "below g" must not count g itself).
  const double onWrongEnd = settings.StdS == 0.0 ? std::nextafter(g, -kInfinity) : g;
  const std::vector<ProductTerm> terms = {
      {p1, {NormalEvent{on, -kInfinity, onWrongEnd}}},
      {1.0 - p1, {NormalEvent{off, g, kInfinity}}},
  };
  return EstimateProductSum(terms, SamplingTarget{targetRelativeError, maxPulses}, seed).Point;
}

}  // namespace trelvane
