// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace trelvane {

// A colour as 0xAARRGGBB: the same type and layout as Qt's QRgb, so that a chart's data needs
// no Qt header.
using Rgb = unsigned int;

// One point of a chart series: position and the colour it was added in.
struct ChartPoint {
  double X = 0;
  double Y = 0;
  Rgb Colour = 0;
  bool operator==(const ChartPoint&) const = default;
};

enum class SeriesKind {
  Bar,         // a thin vertical bar from 0 to y at x
  FastLine,    // a line through the points in order of x
  Marker,      // a circle at each point, with a vertical error bar where the point has an interval
  Diamond,     // a filled diamond at each point: a point told from the circles by its shape too
  Square,      // a square at each point, with an error bar as a Marker: another kind of estimate
  UpperBound,  // a filled triangle pointing down at each point: a value that lies at most there
};

// The interval a Marker point stands for, drawn as an error bar from low to high.
struct ChartInterval {
  double Low = 0;
  double High = 0;
  bool operator==(const ChartInterval&) const = default;
};

// The points of a series in the order they were added, with the intervals they stand for. Either
// no point has an interval, or every point has one: once one point comes with an interval, the
// points before and after it without one stand for their own value alone (y .. y).
class PointList {
 public:
  void Clear();
  void Add(const ChartPoint& point);
  void Add(const ChartPoint& point, ChartInterval interval);
  // Every point takes the colour `change` gives for its own; the points stay where they are.
  template <class Change>
  void Recolour(Change change) {
    for (ChartPoint& point : points_) point.Colour = change(point.Colour);
  }

  const std::vector<ChartPoint>& Points() const { return points_; }
  // The interval of each point, in the order of Points(); empty while no point has one.
  const std::vector<ChartInterval>& Intervals() const { return intervals_; }

 private:
  // Two vectors rather than one of points with optional intervals: readers take each as a
  // whole, and most series never hold an interval.
  std::vector<ChartPoint> points_;
  std::vector<ChartInterval> intervals_;
};

}  // namespace trelvane
