// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_one/core/antipodal_theory.h"
#include "theory_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace trelvane {
namespace {

namespace ref = theory_reference;

// The values the Theory page shows at Project #1's defaults (Mean 2, Std 1.41, G1 1). The
// issue's check values are given to 12 significant digits, so they are compared with a relative
// tolerance of 1e-11; the 17-digit ones come from 50-digit arithmetic (mpmath) and are compared
// with 1e-14.
TEST(AntipodalTheoryTest, CheckValuesAtTheDefaults) {
  const AntipodalTheory theory = ExactAntipodal(2.0, 1.41, 1.0);
  EXPECT_NEAR(theory.Pe / 0.0340376883184, 1.0, 1e-11);
  EXPECT_NEAR(theory.Pe / 0.034037688318403962, 1.0, 1e-14);
  EXPECT_NEAR(theory.PAError / 0.016682659472402054, 1.0, 1e-14);
  EXPECT_NEAR(theory.PQError / 0.22241136659955964, 1.0, 1e-14);
  EXPECT_NEAR(theory.PKError / 0.078031213563148305, 1.0, 1e-14);
  EXPECT_NEAR(theory.OverlapArea / 0.15606242712629661, 1.0, 1e-14);
  EXPECT_NEAR(theory.MaxDistrValue / 0.28293778751874658, 1.0, 1e-14);

  const std::optional<ThresholdPe> best = BestAntipodalThreshold(2.0, 1.41);
  ASSERT_TRUE(best.has_value());
  EXPECT_NEAR(best->Threshold / 1.22735475185, 1.0, 1e-11);
  EXPECT_NEAR(best->Pe / 0.0329545603487, 1.0, 1e-11);
}

TEST(AntipodalTheoryTest, NoSendAgainZoneWithoutAPositiveThreshold) {
  for (const double g1 : {0.0, -0.5}) {
    const AntipodalTheory theory = ExactAntipodal(2.0, 1.41, g1);
    EXPECT_EQ(theory.PQError, 0.0) << g1;
    EXPECT_EQ(theory.Pe, theory.PAError) << g1;
  }
  // G1 0: a plain sign decision, Pe = Q(A / s) = P(K).
  EXPECT_NEAR(ExactAntipodal(2.0, 1.41, 0.0).Pe / 0.078031213563148305, 1.0, 1e-14);
}

// The closed form G1* = s^2 / (2 A) ln((1 - q) / q) against a numerical minimisation of an
// independent long double Pe over G1 >= 0. The search brackets the minimum to 1e-12 of the
// range; near a minimum Pe is flat, so the two thresholds are compared to 1e-7 of the scale
// (A + s), and the closed form must be at least as good as the numerical minimum (to 1e-15 of
// Pe, the rounding of the double threshold).
TEST(AntipodalTheoryTest, BestThresholdIsTheNumericalMinimum) {
  struct Case {
    double Mean, Std;
  };
  for (const Case& c : {Case{2, 1.41}, Case{0.05, 1.41}, Case{0.5, 15}, Case{5, 1.41}, Case{1, 3},
                        Case{30, 15}, Case{10, 0.5}, Case{30, 0.5}}) {
    SCOPED_TRACE(::testing::Message() << "Mean " << c.Mean << " Std " << c.Std);
    const std::optional<ThresholdPe> best = BestAntipodalThreshold(c.Mean, c.Std);
    ASSERT_TRUE(best.has_value());
    auto pe = [&](long double g) { return ref::AntipodalPe(c.Mean, c.Std, g); };
    const long double range = 2.0L * (c.Mean + c.Std);
    const long double numerical = ref::GoldenSectionMinimum(pe, 0.0L, range, range * 1e-12L);
    const double scale = c.Mean + c.Std;
    EXPECT_NEAR(best->Threshold, static_cast<double>(numerical), 1e-7 * scale);
    EXPECT_LE(pe(best->Threshold), pe(numerical) * (1.0L + 1e-15L));
    // The Pe reported with the threshold is the exact Pe there (0 where it underflows).
    const auto peThere = static_cast<double>(pe(best->Threshold));
    EXPECT_NEAR(best->Pe, peThere,
                ref::TailTolerance((best->Threshold + c.Mean) / c.Std) * peThere);
  }
}

// Values from 50-digit arithmetic, among them Mean 30 / Std 0.5, where q = Q(60) underflows in
// double and ln q must come from the tail's own logarithm.
TEST(AntipodalTheoryTest, BestThresholdStaysFiniteWhereTheTailUnderflows) {
  struct Case {
    double Mean, Std, Threshold;
  };
  for (const Case& c : {Case{2, 1.41, 1.227354751849244}, Case{0.05, 1.41, 1.1250816554763175},
                        Case{30, 15, 14.100642841324007}, Case{10, 0.5, 2.5489644421387158},
                        Case{30, 0.5, 7.5208898361690297}}) {
    const std::optional<ThresholdPe> best = BestAntipodalThreshold(c.Mean, c.Std);
    ASSERT_TRUE(best.has_value());
    EXPECT_NEAR(best->Threshold / c.Threshold, 1.0, 1e-14) << c.Mean << " " << c.Std;
  }
}

// Mean 0: +A and -A coincide and every G1 gives Pe = 1/2, so no threshold is best; a negative
// Mean (never on the bar) has no best threshold either.
TEST(AntipodalTheoryTest, NoBestThresholdWhenEveryThresholdIsAlike) {
  for (const double g1 : {0.0, 0.3, 1.0, 4.0, 30.0}) {
    EXPECT_NEAR(ExactAntipodal(0.0, 1.41, g1).Pe, 0.5, 1e-16) << g1;
  }
  EXPECT_FALSE(BestAntipodalThreshold(0.0, 1.41).has_value());
  EXPECT_FALSE(BestAntipodalThreshold(-2.0, 1.41).has_value());
}

}  // namespace
}  // namespace trelvane
