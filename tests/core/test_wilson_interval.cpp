// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/wilson_interval.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trelvane {
namespace {

// Bounds from 40-digit arithmetic of (k + z^2/2) / (n + z^2) -+ z sqrt(k (n - k) / n + z^2/4) /
// (n + z^2) with z = 1.959963984540054, rounded to 17 significant digits; compared with a
// relative tolerance of 1e-14 (a handful of roundings of the double formula).
TEST(WilsonIntervalTest, MatchesHandComputedBounds) {
  struct Case {
    long long K, N;
    double Low, High;
  };
  for (const Case& c :
       {Case{5, 100, 0.021543679154367973, 0.11175046923191914},
        Case{1, 3, 0.061491944720396242, 0.79234039919795225},
        Case{499, 1000, 0.46807348875072405, 0.52993416476624706},
        Case{3400, 100000, 0.032894530269647155, 0.035141270751280238},
        Case{0, 10, 0.0, 0.2775327998628892}, Case{10, 10, 0.7224672001371108, 1.0},
        Case{0, 1, 0.0, 0.79345068562276257}, Case{1, 1, 0.20654931437723743, 1.0}}) {
    SCOPED_TRACE(::testing::Message() << c.K << " of " << c.N);
    const ConfidenceInterval interval = WilsonInterval(c.K, c.N);
    if (c.Low == 0.0) {
      EXPECT_EQ(interval.Low, 0.0);  // exactly, not a rounding residue on either side
    } else {
      EXPECT_NEAR(interval.Low / c.Low, 1.0, 1e-14);
    }
    if (c.High == 1.0) {
      EXPECT_EQ(interval.High, 1.0);
    } else {
      EXPECT_NEAR(interval.High / c.High, 1.0, 1e-14);
    }
  }
}

TEST(WilsonIntervalTest, NoTrialsSayNothing) {
  const ConfidenceInterval interval = WilsonInterval(0, 0);
  EXPECT_EQ(interval.Low, 0.0);
  EXPECT_EQ(interval.High, 1.0);
}

// A million trials: the interval narrows to about +-2 sigma of the binomial around the ratio.
TEST(WilsonIntervalTest, NarrowsToTheNormalApproximationForManyTrials) {
  const ConfidenceInterval interval = WilsonInterval(34000, 1000000);
  const double sigma = std::sqrt(0.034 * 0.966 / 1e6);
  EXPECT_NEAR(interval.High - interval.Low, 2 * kWilsonZ95 * sigma, 1e-7);
  EXPECT_NEAR((interval.Low + interval.High) / 2, 0.034, 1e-5);
}

TEST(WilsonIntervalTest, HoldsIncludesBothEnds) {
  const ConfidenceInterval interval{0.25, 0.5};
  EXPECT_TRUE(Holds(interval, 0.25));
  EXPECT_TRUE(Holds(interval, 0.5));
  EXPECT_TRUE(Holds(interval, 0.3));
  EXPECT_FALSE(Holds(interval, 0.2499999999));
  EXPECT_FALSE(Holds(interval, 0.5000000001));
}

}  // namespace
}  // namespace trelvane
