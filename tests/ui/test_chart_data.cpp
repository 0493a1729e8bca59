// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A series' points and their intervals: either none has an interval or every one has.
#include "common/ui/chart_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace trelvane {
namespace {

TEST(PointList, PointsWithoutAnIntervalStandForTheirOwnValueOnceOneHasOne) {
  PointList list;
  list.Add({0, 1, 0xff0000ffu});
  list.Add({1, 2, 0xff00ff00u});
  EXPECT_TRUE(list.Intervals().empty());

  list.Add({2, 3, 0xffff0000u}, {2.5, 3.5});
  list.Add({3, 4, 0xffff0000u});
  EXPECT_EQ(
      list.Points(),
      (std::vector<ChartPoint>{
          {0, 1, 0xff0000ffu}, {1, 2, 0xff00ff00u}, {2, 3, 0xffff0000u}, {3, 4, 0xffff0000u}}));
  EXPECT_EQ(list.Intervals(), (std::vector<ChartInterval>{{1, 1}, {2, 2}, {2.5, 3.5}, {4, 4}}));

  // Cleared, the list starts over without intervals.
  list.Clear();
  EXPECT_TRUE(list.Points().empty());
  EXPECT_TRUE(list.Intervals().empty());
  list.Add({5, 6, 0});
  EXPECT_EQ(list.Points().size(), 1u);
  EXPECT_TRUE(list.Intervals().empty());
}

}  // namespace
}  // namespace trelvane
