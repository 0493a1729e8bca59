// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/decision_value.h"

#include "common/core/gaussian_tail.h"

#include <cassert>
#include <cmath>

namespace trelvane {

// Turns a pulse's signal, the noise mean and deviation and the sample count into the law of the
// averaged value, then answers probability questions about such a law. Each probability function
// first settles a deviation of exactly 0 by comparing the centre itself, which also avoids a
// division by zero, and otherwise scales its bounds to standard deviations from the centre for the
// Gaussian functions.
DecisionValueLaw DecisionValueOf(double signal, double meanS, double stdS, int samples) {
  assert(samples >= 1);
  const double sample = signal + meanS;
  if (stdS == 0.0) {
    // The run's own arithmetic on equal samples: a double sum, then one division.
    double sum = 0.0;
    for (int j = 0; j < samples; ++j) sum += sample;
    return DecisionValueLaw{sum / static_cast<double>(samples), 0.0};
  }
  return DecisionValueLaw{sample, std::abs(stdS) / std::sqrt(static_cast<double>(samples))};
}

double ProbabilityAtLeast(const DecisionValueLaw& law, double threshold) {
  if (law.Deviation == 0.0) return law.Centre >= threshold ? 1.0 : 0.0;
  return GaussianQ((threshold - law.Centre) / law.Deviation);
}

double ProbabilityBelow(const DecisionValueLaw& law, double threshold) {
  if (law.Deviation == 0.0) return law.Centre < threshold ? 1.0 : 0.0;
  return GaussianPhi((threshold - law.Centre) / law.Deviation);
}

double ProbabilityAtMost(const DecisionValueLaw& law, double threshold) {
  // Only this case tells the function from ProbabilityBelow: with centre and threshold both 2 it
  // gives 1, the other 0.
  if (law.Deviation == 0.0) return law.Centre <= threshold ? 1.0 : 0.0;
  return GaussianPhi((threshold - law.Centre) / law.Deviation);
}

double ProbabilityStrictlyBetween(const DecisionValueLaw& law, double low, double high) {
  if (law.Deviation == 0.0) return low < law.Centre && law.Centre < high ? 1.0 : 0.0;
  return GaussianInterval((low - law.Centre) / law.Deviation, (high - law.Centre) / law.Deviation);
}

}  // namespace trelvane
