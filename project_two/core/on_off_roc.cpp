// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/core/on_off_roc.h"

#include "common/core/gaussian_tail.h"

#include <algorithm>
#include <limits>

namespace trelvane {

// Both probabilities are upper tails at the same g, the first about 0 and the second about mean,
// so raising g lowers the two together.
RocPoint OnOffRocPoint(double mean, double std, double g) {
  return RocPoint{g, GaussianQ(g / std), GaussianQ((g - mean) / std)};
}

std::vector<RocPoint> OnOffRoc(double mean, double std, int steps) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // With mean 5 and std 1 the sweep spans -8 to 13; taking min and max with 0 keeps from below to
  // for a negative mean too.
  const double from = std::min(0.0, mean) - kRocReach * std;
  const double to = std::max(0.0, mean) + kRocReach * std;
  std::vector<RocPoint> roc;
  // The 3 covers the extra end of the inclusive loop and the two infinite corners.
  roc.reserve(static_cast<std::size_t>(steps) + 3);
  roc.push_back(RocPoint{-kInfinity, 1.0, 1.0});
  for (int i = 0; i <= steps; ++i) {
    // Each threshold is computed from i instead of accumulated, so rounding does not build up
    // along the sweep.
    roc.push_back(OnOffRocPoint(mean, std, from + (to - from) * i / steps));
  }
  roc.push_back(RocPoint{kInfinity, 0.0, 0.0});
  return roc;
}

}  // namespace trelvane
