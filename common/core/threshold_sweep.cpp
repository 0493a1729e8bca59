// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/threshold_sweep.h"

#include <cassert>

namespace trelvane {

// Finds the minimum in one pass, keeping just the index of the best so far.
ThresholdPe LowestOfSweep(std::span<const double> values, std::span<const double> thresholds) {
  assert(!values.empty() && values.size() == thresholds.size());
  std::size_t lowest = 0;
  for (std::size_t i = 1; i < values.size(); ++i) {
    // Matters when thresholds do not ascend: values 0.2, 0.1, 0.1 at 3, 2, 1 give threshold 1.
    const bool tieAtLowerThreshold =
        values[i] == values[lowest] && thresholds[i] < thresholds[lowest];
    if (values[i] < values[lowest] || tieAtLowerThreshold) lowest = i;
  }
  return ThresholdPe{thresholds[lowest], values[lowest]};
}

}  // namespace trelvane
