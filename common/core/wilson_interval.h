// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace trelvane {

// z of a two-sided 95 % interval: the standard normal quantile of 0.975.
inline constexpr double kWilsonZ95 = 1.959963984540054;

// A closed interval [low, high] of probabilities.
struct ConfidenceInterval {
  double Low = 0;
  double High = 1;
};

// The Wilson score interval for `successes` of `trials` independent trials with confidence
// quantile z: centre (k + z^2 / 2) / (n + z^2), half-width z sqrt(k (n - k) / n + z^2 / 4) /
// (n + z^2). k = 0 gives low exactly 0 and k = n high exactly 1 (where the formula meets them
// in exact arithmetic); no trials give [0, 1]. Precondition: 0 <= successes <= trials.
ConfidenceInterval WilsonInterval(long long successes, long long trials, double z = kWilsonZ95);

// Whether value lies in the interval, both ends included.
inline bool Holds(const ConfidenceInterval& interval, double value) {
  return interval.Low <= value && value <= interval.High;
}

}  // namespace trelvane
