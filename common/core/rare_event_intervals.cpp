// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/rare_event_intervals.h"

#include "common/core/incomplete_beta.h"

#include <cmath>
#include <limits>

namespace trelvane {

namespace {

constexpr double kTailMass = 0.025;  // each end of a two-sided 95 % interval

}  // namespace

double ZeroErrorUpperBound95(long long pulses) {
  if (pulses <= 0) return 1.0;
  // 1 - exp(ln 0.05 / N) by expm1, which keeps the bound's digits where it is near 0.
  return -std::expm1(std::log(0.05) / static_cast<double>(pulses));
}

ConfidenceInterval StoppedAtErrorsInterval95(long long errors, long long pulses) {
  const auto k = static_cast<double>(errors);
  const auto n = static_cast<double>(pulses);
  ConfidenceInterval interval;
  interval.Low = InverseRegularizedIncompleteBeta(k, n - k + 1.0, kTailMass);
  interval.High =
      pulses > errors ? InverseRegularizedIncompleteBeta(k, n - k, 1.0 - kTailMass) : 1.0;
  return interval;
}

double RelativeError(double estimate, double standardError) {
  if (!(estimate > 0.0)) return std::numeric_limits<double>::infinity();
  return standardError / estimate;
}

double PlainPulsesForSamePrecision(double probability, double relativeError) {
  if (!(probability > 0.0 && relativeError > 0.0)) return std::numeric_limits<double>::infinity();
  if (probability >= 1.0) return 0.0;
  return (1.0 - probability) / (probability * relativeError * relativeError);
}

}  // namespace trelvane
