// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/chart_range.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace trelvane {

// Works out the ranges of a chart's axes from its data. RangeFit collects the extremes, skipping
// values that are not finite and, for a logarithmic axis, those that are not positive;
// TakePointSeries and TakeSampleSeries feed it. Because such a range can be empty or a single
// value, DrawableRange and DrawableLogRange turn it into one with some width and within fixed
// limits.
void RangeFit::Take(double value) {
  if (!std::isfinite(value) || (logarithmic_ && !(value > 0))) return;
  lowest_ = std::min(lowest_, value);
  highest_ = std::max(highest_, value);
}

ValueRange RangeFit::Range() const {
  // Only a fit that has taken no value has its lowest above its highest.
  if (lowest_ > highest_) return {0, 0};
  return {lowest_, highest_};
}

void TakePointSeries(RangeFit& fit, AxisDirection direction, SeriesKind kind,
                     std::span<const ChartPoint> points, std::span<const ChartInterval> intervals) {
  const bool vertical = direction == AxisDirection::Vertical;
  for (const ChartPoint& point : points) fit.Take(vertical ? point.Y : point.X);
  if (!vertical) return;
  for (const ChartInterval& interval : intervals) {
    fit.Take(interval.Low);
    fit.Take(interval.High);
  }
  // Bars stand on zero, so it belongs to their range; a logarithmic fit ignores it.
  if (kind == SeriesKind::Bar && !points.empty()) fit.Take(0);
}

void TakeSampleSeries(RangeFit& fit, AxisDirection direction, std::size_t count,
                      ValueRange values) {
  // Without this, count - 1 would wrap round to a huge index.
  if (count == 0) return;
  if (direction == AxisDirection::Vertical) {
    fit.Take(values.Lowest);
    fit.Take(values.Highest);
  } else {
    fit.Take(0);
    fit.Take(static_cast<double>(count - 1));
  }
}

bool ShowsAnyPoint(std::span<const ChartPoint> points, ValueRange xRange, bool logarithmicY) {
  return std::any_of(points.begin(), points.end(), [&](const ChartPoint& point) {
    return point.X >= xRange.Lowest && point.X <= xRange.Highest && std::isfinite(point.Y) &&
           (!logarithmicY || point.Y > 0);
  });
}

ValueRange FiniteRangeWithZero(const SampleSource& source) {
  if (const FiniteRange* known = source.KnownRange()) return {known->Lowest(), known->Highest()};
  constexpr std::size_t kChunk = 2048;
  std::array<double, kChunk> chunk;
  FiniteRange range;
  const std::size_t count = source.Count();
  // 5000 samples are read as 2048, 2048 and 904, so the buffer does not grow with the count.
  for (std::size_t first = 0; first < count; first += kChunk) {
    const std::size_t size = std::min(kChunk, count - first);
    source.Read(first, std::span<double>(chunk).first(size));
    range.Take(std::span<const double>(chunk).first(size));
  }
  return {range.Lowest(), range.Highest()};
}

bool FixedRange::SetMinimum(double value) {
  if (value > maximum_) return false;
  minimum_ = value;
  return true;
}

bool FixedRange::SetMaximum(double value) {
  if (value < minimum_) return false;
  maximum_ = value;
  return true;
}

ValueRange DrawableRange(ValueRange range) {
  constexpr double kLargestDrawable = 1e249;
  const double lower = std::clamp(range.Lowest, -kLargestDrawable, kLargestDrawable);
  const double upper = std::clamp(range.Highest, -kLargestDrawable, kLargestDrawable);
  // A range without usable width is widened: 5 to 5 becomes 4.95 to 5.05.
  if (!(upper - lower > 1e-250 * std::max(1.0, std::abs(lower)))) {
    if (lower == 0 && upper == 0) return {0, 1};
    const double margin = std::max(std::abs(lower) * 0.01, 1e-200);
    return {lower - margin, upper + margin};
  }
  return {lower, upper};
}

ValueRange DrawableLogRange(ValueRange range) {
  constexpr double kSmallest = 1e-300;
  constexpr double kLargest = 1e300;
  double upper = range.Highest;
  double lower = range.Lowest;
  if (!(upper > 0)) return {1e-3, 1};
  upper = std::min(upper, kLargest);
  if (!(lower > 0)) lower = upper * 1e-3;
  lower = std::clamp(lower, kSmallest, upper);
  constexpr double kRoom = 1.2;
  // The bounds move out to whole powers of ten with a factor of 1.2 to spare. For 0 to 50 the
  // lower bound has become 0.05; 0.05 / 1.2 = 0.042 goes down to 0.01, and 50 x 1.2 = 60 up to
  // 100.
  const double bottom = std::pow(10.0, std::floor(std::log10(lower / kRoom)));
  const double top = std::pow(10.0, std::ceil(std::log10(upper * kRoom)));
  return {std::max(bottom, kSmallest), std::min(top, kLargest)};
}

}  // namespace trelvane
