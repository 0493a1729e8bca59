// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/wilson_interval.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace trelvane {

ConfidenceInterval WilsonInterval(long long successes, long long trials, double z) {
  assert(0 <= successes && successes <= trials);
  if (trials <= 0) return ConfidenceInterval{0.0, 1.0};
  const auto k = static_cast<double>(successes);
  const auto n = static_cast<double>(trials);
  const double z2 = z * z;
  const double denominator = n + z2;
  const double centre = (k + z2 / 2.0) / denominator;
  const double half = z * std::sqrt(k * (n - k) / n + z2 / 4.0) / denominator;
  // At the ends the two terms cancel in exact arithmetic; rounding must not push a bound past
  // 0 or 1 nor leave it a hair inside.
  const double low = successes == 0 ? 0.0 : std::max(0.0, centre - half);
  const double high = successes == trials ? 1.0 : std::min(1.0, centre + half);
  return ConfidenceInterval{low, high};
}

}  // namespace trelvane
