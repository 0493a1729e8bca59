// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/chart_data.h"

#include <cstddef>

namespace trelvane {

// Keeps the interval list either empty or as long as the point list.
void PointList::Clear() {
  points_.clear();
  intervals_.clear();
}

void PointList::Add(const ChartPoint& point) {
  if (!intervals_.empty()) intervals_.push_back({point.Y, point.Y});
  points_.push_back(point);
}

void PointList::Add(const ChartPoint& point, ChartInterval interval) {
  // With y of 4 and 5 already held, the first interval is preceded by 4..4 and 5..5.
  for (std::size_t i = intervals_.size(); i < points_.size(); ++i) {
    intervals_.push_back({points_[i].Y, points_[i].Y});
  }
  intervals_.push_back(interval);
  points_.push_back(point);
}

}  // namespace trelvane
