// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/sample_source.h"
#include "common/ui/chart_data.h"

#include <cstddef>
#include <limits>
#include <span>

namespace trelvane {

// The values from Lowest to Highest along an axis.
struct ValueRange {
  double Lowest = 0;
  double Highest = 0;
  bool operator==(const ValueRange&) const = default;
};

enum class AxisDirection {
  Horizontal,  // the bottom axis: x
  Vertical,    // the left axis: y
};

// The range an automatic axis fits, gathered value by value: the smallest and largest value
// taken. Values that are not finite are left out, and on a logarithmic axis values that are not
// positive too, as they have no place on it.
class RangeFit {
 public:
  explicit RangeFit(bool logarithmic) : logarithmic_(logarithmic) {}

  void Take(double value);
  // What was taken; 0 .. 0 when nothing was.
  ValueRange Range() const;

 private:
  bool logarithmic_;
  double lowest_ = std::numeric_limits<double>::infinity();
  double highest_ = -std::numeric_limits<double>::infinity();
};

// Takes a point series along one axis: x or y of every point; along the vertical axis also both
// ends of every interval and, for a series of bars holding at least one point, the bars' base 0.
void TakePointSeries(RangeFit& fit, AxisDirection direction, SeriesKind kind,
                     std::span<const ChartPoint> points, std::span<const ChartInterval> intervals);

// Takes a sample series of `count` samples, sample i standing at x = i, whose finite values span
// `values` (FiniteRangeWithZero): the indices 0 .. count - 1 along x, `values` along y. An empty
// series takes nothing.
void TakeSampleSeries(RangeFit& fit, AxisDirection direction, std::size_t count, ValueRange values);

// Whether a point series draws anything while the bottom axis shows `xRange`: some point lies
// within it (ends included) at a height the left axis can place, finite and, on a logarithmic
// axis, positive. The legend names such series only.
bool ShowsAnyPoint(std::span<const ChartPoint> points, ValueRange xRange, bool logarithmicY);

// The smallest and largest finite sample of `source` together with 0, the base of its bars: the
// range the source knows, or else read in chunks. 0 .. 0 for an empty source.
ValueRange FiniteRangeWithZero(const SampleSource& source);

// The range of an axis the program sets, 0 .. 1 at first. It never crosses itself: a minimum
// above the maximum and a maximum below the minimum are refused. A zero-width range is accepted.
class FixedRange {
 public:
  // False, changing nothing, when `value` lies above the maximum.
  bool SetMinimum(double value);
  // False, changing nothing, when `value` lies below the minimum.
  bool SetMaximum(double value);
  double Minimum() const { return minimum_; }
  double Maximum() const { return maximum_; }

 private:
  double minimum_ = 0;
  double maximum_ = 1;
};

// What a linear axis showing `range` hands the plot library, which refuses ranges wider than
// about 1e250 or narrower than about 1e-280: both ends kept within +-1e249, and a range of (next
// to) no width widened by 1 % of its value on either side, 0 .. 0 shown as 0 .. 1.
ValueRange DrawableRange(ValueRange range);

// The same for a logarithmic axis, which has room for positive ranges only: whole decades around
// the range with a little room at both ends, so that markers at the extremes are not cut in half
// and a narrow range still shows one decade. Without a positive upper end the decades 1e-3 .. 1
// are shown; without a positive lower end the three decades below the upper end.
ValueRange DrawableLogRange(ValueRange range);

}  // namespace trelvane
