// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/gaussian_tail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace trelvane {
namespace {

// Reference values below come from 40-digit arithmetic (mpmath: erfc(x / sqrt 2) / 2 and its
// logarithm), rounded to 17 significant digits.
struct TailCase {
  double X;
  double Expected;
};

// Relative error allowed: the rounding of x / sqrt 2 alone costs about x^2 ulp deep in the tail.
double TailTolerance(double x) { return 4e-16 * std::fmax(1.0, x * x); }

TEST(GaussianTailTest, QMatchesHighPrecisionValuesIntoTheFarTail) {
  for (const TailCase& c :
       {TailCase{0, 0.5}, TailCase{0.5, 0.3085375387259869}, TailCase{1, 0.15865525393145705},
        TailCase{-1, 0.84134474606854295}, TailCase{2, 0.022750131948179207},
        TailCase{5, 2.8665157187919391e-7}, TailCase{10, 7.6198530241605261e-24},
        TailCase{20, 2.7536241186062337e-89}, TailCase{37, 5.7255712225245768e-300}}) {
    EXPECT_NEAR(GaussianQ(c.X) / c.Expected, 1.0, TailTolerance(c.X)) << "x = " << c.X;
  }
  EXPECT_EQ(GaussianQ(-std::numeric_limits<double>::infinity()), 1.0);
  EXPECT_EQ(GaussianQ(std::numeric_limits<double>::infinity()), 0.0);
}

// The inverse tail gives back the x of each reference value, and Q of it gives back each rate
// of the false-alarm decades; outside (0, 1) there is no x.
TEST(GaussianTailTest, InverseQFindsTheArgumentOfEveryTail) {
  for (const TailCase& c :
       {TailCase{0.5, 0.3085375387259869}, TailCase{1, 0.15865525393145705},
        TailCase{-1, 0.84134474606854295}, TailCase{2, 0.022750131948179207},
        TailCase{5, 2.8665157187919391e-7}, TailCase{10, 7.6198530241605261e-24},
        TailCase{20, 2.7536241186062337e-89}, TailCase{37, 5.7255712225245768e-300}}) {
    EXPECT_NEAR(InverseGaussianQ(c.Expected) / c.X, 1.0, 1e-14) << "x = " << c.X;
  }
  EXPECT_NEAR(InverseGaussianQ(0.5), 0.0, 1e-16);
  for (int decade = 1; decade <= 9; ++decade) {
    const double rate = std::pow(10.0, -decade);
    const double x = InverseGaussianQ(rate);
    EXPECT_NEAR(GaussianQ(x) / rate, 1.0, 1e-14) << rate;
    // Near 1 the rate itself is only known to an ulp of 1.
    EXPECT_NEAR(GaussianQ(InverseGaussianQ(1.0 - rate)), 1.0 - rate, 2.3e-16) << rate;
  }
  for (const double outside : {0.0, 1.0, -0.1, 1.5, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_TRUE(std::isnan(InverseGaussianQ(outside))) << outside;
  }
}

// Phi(-10) = 7.6e-24 is lost entirely by 1 - Q(-10); it must keep its relative accuracy.
TEST(GaussianTailTest, PhiKeepsTheLowerTail) {
  EXPECT_NEAR(GaussianPhi(-10) / 7.6198530241605261e-24, 1.0, TailTolerance(10));
  EXPECT_NEAR(GaussianPhi(-37) / 5.7255712225245768e-300, 1.0, TailTolerance(37));
  EXPECT_NEAR(GaussianPhi(1), 0.84134474606854295, 2e-16);
  EXPECT_EQ(GaussianPhi(0), 0.5);
}

// ln Q must stay finite and accurate past x = 37.5, where Q itself underflows, and join the
// direct logarithm smoothly where the continued fraction takes over (x = 30).
TEST(GaussianTailTest, LogQIsAccurateWhereQUnderflows) {
  for (const TailCase& c :
       {TailCase{-10, -7.6198530241605261e-24}, TailCase{-1, -0.17275377902344989},
        TailCase{0, -0.69314718055994531}, TailCase{1, -1.8410216450092635},
        TailCase{10, -53.231285150512471}, TailCase{29.999, -454.29121119612387},
        TailCase{30, -454.3212439563432}, TailCase{30.001, -454.35127771545876},
        TailCase{37, -689.03058557689059}, TailCase{40, -804.60844201375379},
        TailCase{60, -1805.0135606805671}, TailCase{100, -5005.5242086942051},
        TailCase{1000, -500007.82669481218}, TailCase{1e6, -500000000014.73445}}) {
    // Below 0 ln Q = ln(1 - Q(-x)) is about -Q(-x), with the tail's own relative error.
    const double tolerance = c.X < 0 ? TailTolerance(c.X) : 1e-15;
    EXPECT_NEAR(LogGaussianQ(c.X) / c.Expected, 1.0, tolerance) << "x = " << c.X;
  }
  EXPECT_EQ(GaussianQ(60), 0.0);  // the case the logarithm exists for
}

// Intervals far out in a tail are a difference of two nearly equal distribution values; taken
// from the small tails they keep their digits.
TEST(GaussianTailTest, IntervalKeepsRelativeAccuracyInEitherTail) {
  struct Case {
    double Low, High, Expected, Tolerance;
  };
  for (const Case& c :
       {Case{10, 10.5, 7.5766629609824338e-24, 1e-13},
        Case{-10.5, -10, 7.5766629609824338e-24, 1e-13}, Case{-1, 2, 0.81859461412036374, 1e-15},
        Case{-0.5, 0.25, 0.29016878695693683, 1e-15}}) {
    EXPECT_NEAR(GaussianInterval(c.Low, c.High) / c.Expected, 1.0, c.Tolerance)
        << c.Low << " .. " << c.High;
  }
  EXPECT_EQ(GaussianInterval(1.0, 1.0), 0.0);
  EXPECT_EQ(GaussianInterval(2.0, 1.0), 0.0);
}

TEST(GaussianTailTest, PeakDensityOfEitherSignOfDeviation) {
  // 1 / (1.41 sqrt(2 pi)) = 0.28293778751874658...
  EXPECT_NEAR(GaussianPeakDensity(1.41), 0.28293778751874658, 1e-16);
  EXPECT_EQ(GaussianPeakDensity(-1.41), GaussianPeakDensity(1.41));
  EXPECT_NEAR(GaussianPeakDensity(1.0), 0.3989422804014327, 1e-16);
}

TEST(GaussianTailTest, NormalDensityAtItsPeakAndInItsTails) {
  EXPECT_EQ(NormalDensity(5.0, 5.0, 1.41), GaussianPeakDensity(1.41));
  // phi(1) / 2 = 0.24197072451914337 / 2, one deviation (2) from the mean ...
  EXPECT_NEAR(NormalDensity(-1.0, 1.0, 2.0), 0.12098536225957168, 2e-17);
  // ... symmetric about it, and 0 where it underflows.
  EXPECT_EQ(NormalDensity(3.0, 1.0, 2.0), NormalDensity(-1.0, 1.0, 2.0));
  EXPECT_EQ(NormalDensity(100.0, 0.0, 0.5), 0.0);
}

}  // namespace
}  // namespace trelvane
