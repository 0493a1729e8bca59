// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/chi_square.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace trelvane {
namespace {

struct TailCase {
  double ChiSquare;
  int DegreesOfFreedom;
  double Expected;  // from tables, or from closed forms of the law
  double Tolerance;
};

// Table values to the digits tables give them, and closed forms to a few ulp: with 2 degrees of
// freedom the tail is exp(-x/2), with 4 it is exp(-x/2)(1 + x/2), with 1 it is erfc(sqrt(x/2)).
TEST(ChiSquareUpperTail, MatchesTablesAndClosedForms) {
  const std::vector<TailCase> cases{
      {3.84, 1, 0.05004, 5e-6},
      {18.307, 10, 0.05, 5e-6},
      {6.635, 1, 0.01, 5e-6},
      {23.209, 10, 0.01, 5e-6},
      {124.342, 100, 0.05, 5e-6},
      {0.0, 7, 1.0, 0.0},
      {4.0, 2, std::exp(-2.0), 1e-15},
      {40.0, 2, std::exp(-20.0), 1e-22},
      {10.0, 4, std::exp(-5.0) * 6.0, 1e-15},
      {0.5, 1, std::erfc(0.5), 1e-15},
      {2.5, 1, std::erfc(std::sqrt(1.25)), 1e-15},
  };
  for (const TailCase& c : cases) {
    EXPECT_NEAR(ChiSquareUpperTail(c.ChiSquare, c.DegreesOfFreedom), c.Expected, c.Tolerance)
        << c.ChiSquare << " with " << c.DegreesOfFreedom;
  }
}

// Far in the tail the value keeps its relative accuracy: 2 Q(10) for chi-square 100 with one
// degree of freedom, which a complement of the lower function would round to 0.
TEST(ChiSquareUpperTail, KeepsItsRelativeAccuracyFarOut) {
  const double expected = std::erfc(std::sqrt(50.0));
  EXPECT_NEAR(ChiSquareUpperTail(100.0, 1) / expected, 1.0, 1e-12);
  EXPECT_NEAR(ChiSquareUpperTail(1000.0, 2) / std::exp(-500.0), 1.0, 1e-12);
}

TEST(RegularisedUpperGamma, EndsAndInvalidArguments) {
  EXPECT_EQ(RegularisedUpperGamma(3.0, 0.0), 1.0);
  EXPECT_EQ(RegularisedUpperGamma(3.0, std::numeric_limits<double>::infinity()), 0.0);
  // a = 1: Q(1, x) = exp(-x), on both sides of the switch between the two methods at a + 1.
  for (const double x : {0.1, 1.9, 2.0, 2.1, 30.0}) {
    EXPECT_NEAR(RegularisedUpperGamma(1.0, x) / std::exp(-x), 1.0, 1e-14) << x;
  }
  EXPECT_TRUE(std::isnan(RegularisedUpperGamma(0.0, 1.0)));
  EXPECT_TRUE(std::isnan(RegularisedUpperGamma(1.0, -1.0)));
  EXPECT_TRUE(std::isnan(RegularisedUpperGamma(std::nan(""), 1.0)));
}

struct MergeCase {
  const char* Name;
  std::vector<double> Observed;
  std::vector<double> Expected;
  int Cells;
  double ChiSquare;
};

class PearsonMerging : public ::testing::TestWithParam<MergeCase> {};

TEST_P(PearsonMerging, MergesNeighboursThatExpectTooLittle) {
  const MergeCase& c = GetParam();
  const PearsonTest test = PearsonChiSquare(c.Observed, c.Expected);
  EXPECT_EQ(test.Cells, c.Cells);
  EXPECT_EQ(test.DegreesOfFreedom, c.Cells - 1);
  EXPECT_NEAR(test.ChiSquare, c.ChiSquare, 1e-12);
  if (c.Cells >= 2) {
    ASSERT_TRUE(test.PValue.has_value());
    EXPECT_DOUBLE_EQ(*test.PValue, ChiSquareUpperTail(c.ChiSquare, c.Cells - 1));
  } else {
    EXPECT_FALSE(test.PValue.has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PearsonMerging,
    ::testing::Values(
        // 1+2+3 closes a cell of 6; 8 and 6 stand alone; the last 1+1 joins the 6 before it.
        MergeCase{"LeadingAndTrailing",
                  {0, 3, 3, 10, 4, 2, 0},
                  {1, 2, 3, 8, 6, 1, 1},
                  3,
                  0.0 + 4.0 / 8.0 + 4.0 / 8.0},
        // Every cell large enough: nothing merges.
        MergeCase{"NoneMerged", {5, 15, 10}, {10, 10, 10}, 3, 2.5 + 2.5 + 0.0},
        // A cell exactly at the bound closes; the one after it is too small and joins it.
        MergeCase{"AtTheBound", {7, 1}, {5, 4.999}, 1, 1.999 * 1.999 / 9.999},
        // Nothing reaches the bound: one cell, no test.
        MergeCase{"NoCellReachesTheBound", {1, 2}, {1.5, 1.5}, 1, 0.0},
        // Cells that expect nothing and see nothing between two full ones change nothing.
        MergeCase{"EmptyMiddle", {6, 0, 0, 4}, {5, 0, 0, 5}, 2, 0.2 + 0.2}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(PearsonChiSquare, SomethingSeenWhereNothingIsExpectedIsInfinitelyUnlikely) {
  const std::vector<double> observed{1, 0};
  const std::vector<double> expected{0, 0};
  const PearsonTest test = PearsonChiSquare(observed, expected);
  EXPECT_TRUE(std::isinf(test.ChiSquare));
}

}  // namespace
}  // namespace trelvane
