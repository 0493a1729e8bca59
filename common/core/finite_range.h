// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

namespace trelvane {

// The smallest and largest finite value of everything taken, together with 0, the base of a
// chart's bars: the range an automatic axis fits. A value that is not finite counts as 0, which
// the range holds anyway. Starts as 0 .. 0.
class FiniteRange {
 public:
  // Four independent minima and maxima chosen without branches let the compiler vectorise the
  // scan, which with a branch per value and one dependency chain took about 3 ns per value.
  void Take(std::span<const double> values) {
    const std::size_t whole = values.size() - values.size() % kLanes;
    for (std::size_t i = 0; i < whole; i += kLanes) {
      for (std::size_t lane = 0; lane < kLanes; ++lane) TakeInLane(lane, values[i + lane]);
    }
    for (std::size_t i = whole; i < values.size(); ++i) TakeInLane(0, values[i]);
  }

  double Lowest() const { return *std::min_element(lowest_.begin(), lowest_.end()); }
  double Highest() const { return *std::max_element(highest_.begin(), highest_.end()); }

 private:
  static constexpr std::size_t kLanes = 4;

  void TakeInLane(std::size_t lane, double value) {
    const double x = std::abs(value) <= std::numeric_limits<double>::max() ? value : 0.0;
    lowest_[lane] = x < lowest_[lane] ? x : lowest_[lane];
    highest_[lane] = x > highest_[lane] ? x : highest_[lane];
  }

  std::array<double, kLanes> lowest_{};
  std::array<double, kLanes> highest_{};
};

}  // namespace trelvane
