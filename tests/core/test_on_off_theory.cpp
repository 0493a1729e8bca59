// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/core/on_off_theory.h"
#include "theory_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace trelvane {
namespace {

namespace ref = theory_reference;

// Project #2 at Mean 5, Std 1.41, P1 0.2 (P2 = 1 - P1 as the window computes it). The issue's
// check values are given to 12 significant digits: relative tolerance 1e-11.
TEST(OnOffTheoryTest, CheckValuesOfTheMapThreshold) {
  const double p1 = 0.2, p2 = 1 - p1;
  const std::optional<ThresholdPe> best = MapOnOffThreshold(5.0, 1.41, p1, p2);
  ASSERT_TRUE(best.has_value());
  EXPECT_NEAR(best->Threshold / 3.05121836387, 1.0, 1e-11);
  EXPECT_NEAR(best->Pe / 0.0288798613715, 1.0, 1e-11);
}

// The exact values against the independent long double formulas (double rounding only).
TEST(OnOffTheoryTest, ExactValuesAreThePriorWeightedTails) {
  struct Case {
    double Mean, Std, G1, P1;
  };
  for (const Case& c : {Case{5, 1.41, 2.5, 0.5}, Case{5, 1.41, -14, 0.2}, Case{2.37, 15, 30, 0.9},
                        Case{30, 0.5, 12, 0.01}, Case{0, 1, 0.7, 0.3}}) {
    SCOPED_TRACE(::testing::Message()
                 << "Mean " << c.Mean << " Std " << c.Std << " G1 " << c.G1 << " P1 " << c.P1);
    const double p2 = 1 - c.P1;
    const OnOffTheory theory = ExactOnOff(c.Mean, c.Std, c.G1, c.P1, p2);
    const auto e0 = static_cast<double>(ref::Q(c.G1 / static_cast<long double>(c.Std)));
    const auto e1 = static_cast<double>(ref::Q((c.Mean - c.G1) / static_cast<long double>(c.Std)));
    const auto pe = static_cast<double>(ref::OnOffPe(c.Mean, c.Std, c.G1, c.P1, p2));
    const double tolerance0 = ref::TailTolerance(c.G1 / c.Std);
    const double tolerance1 = ref::TailTolerance((c.Mean - c.G1) / c.Std);
    EXPECT_NEAR(theory.PE0Error, e0, tolerance0 * e0);
    EXPECT_NEAR(theory.PE1Error, e1, tolerance1 * e1);
    EXPECT_NEAR(theory.Pe, pe, std::fmax(tolerance0, tolerance1) * pe);
    EXPECT_NEAR(theory.MaxDistrValue * c.Std * std::sqrt(2 * std::numbers::pi), 1.0, 1e-15);
  }
}

// The MAP threshold against a numerical minimisation of the long double Pe over a bracket wide
// enough to hold it (it may lie far below 0 for a small A and a large prior of the pulse).
TEST(OnOffTheoryTest, MapThresholdIsTheNumericalMinimum) {
  struct Case {
    double Mean, Std, P1;
  };
  for (const Case& c : {Case{5, 1.41, 0.2}, Case{5, 1.41, 0.5}, Case{0.3, 1.5, 0.6},
                        Case{30, 0.5, 0.01}, Case{2, 1, 0.9}, Case{12.5, 15, 0.37}}) {
    SCOPED_TRACE(::testing::Message() << "Mean " << c.Mean << " Std " << c.Std << " P1 " << c.P1);
    const double p2 = 1 - c.P1;
    const std::optional<ThresholdPe> best = MapOnOffThreshold(c.Mean, c.Std, c.P1, p2);
    ASSERT_TRUE(best.has_value());
    auto pe = [&](long double g) { return ref::OnOffPe(c.Mean, c.Std, g, c.P1, p2); };
    const long double reach = 10.0L * (c.Mean + c.Std);
    const long double numerical =
        ref::GoldenSectionMinimum(pe, -reach, reach, 2.0L * reach * 1e-12L);
    const double scale = c.Mean + c.Std;
    EXPECT_NEAR(best->Threshold, static_cast<double>(numerical), 1e-7 * scale);
    EXPECT_LE(pe(best->Threshold), pe(numerical) * (1.0L + 1e-15L));
    const auto peThere = static_cast<double>(pe(best->Threshold));
    const double largest = std::fmax(std::abs(best->Threshold), std::abs(c.Mean - best->Threshold));
    EXPECT_NEAR(best->Pe, peThere, ref::TailTolerance(largest / c.Std) * peThere);
  }
  // Equal priors: halfway between the pulses, exactly.
  EXPECT_EQ(MapOnOffThreshold(5.0, 1.41, 0.5, 0.5)->Threshold, 2.5);
}

// A prior of 0 or 1 lets Pe fall all the way to one end; Mean 0 makes Pe monotone in G1
// (constant for equal priors); a negative Mean turns the crossing into a maximum.
TEST(OnOffTheoryTest, NoBestThresholdWithoutASingleFiniteMinimum) {
  EXPECT_FALSE(MapOnOffThreshold(5.0, 1.41, 0.0, 1.0).has_value());
  EXPECT_FALSE(MapOnOffThreshold(5.0, 1.41, 1.0, 0.0).has_value());
  EXPECT_FALSE(MapOnOffThreshold(0.0, 1.41, 0.3, 0.7).has_value());
  EXPECT_FALSE(MapOnOffThreshold(0.0, 1.41, 0.5, 0.5).has_value());
  EXPECT_FALSE(MapOnOffThreshold(-5.0, 1.41, 0.5, 0.5).has_value());
  for (const double g1 : {-14.0, 0.0, 2.5, 30.0}) {
    EXPECT_NEAR(ExactOnOff(0.0, 1.41, g1, 0.5, 0.5).Pe, 0.5, 1e-16) << g1;
  }
}

}  // namespace
}  // namespace trelvane
