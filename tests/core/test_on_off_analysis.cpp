// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/number_format.h"
#include "plain_reference.h"
#include "project_two/core/on_off_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

namespace trelvane {
namespace {

using plain::SameBits;

// Runs the on-off analysis and a plain reference computation on the same inputs and requires their
// results to agree bit for bit. Both fills one OnOffResults with the two answers, and
// ExpectOnOffBitIdentical compares them field by field. Tests on fixed inputs then check the fast
// results against known digits, long double sums and the runs that OnOffRegionRuns derives from
// them. On the grid of step 0.1 a value v sits at step 10 v and at index 10 v + 1000, so indices 0
// to 2000 cover -100 to 100.
struct OnOffResults {
  OnOffAnalysis Fast;
  plain::OnOff Reference;
};

// The prior p1 weights PE1Error and p2 weights PE0Error in Pe. They are passed on separately and
// nothing here makes them add up to 1, so the caller has to.
std::unique_ptr<OnOffResults> Both(double mean, double std, double g1, double p1, double p2) {
  auto results = std::make_unique<OnOffResults>();
  AnalyseOnOff(mean, std, g1, p1, p2, results->Fast);
  plain::Analyse(mean, std, g1, p1, p2, results->Reference);
  return results;
}

void ExpectOnOffBitIdentical(const OnOffResults& r) {
  EXPECT_TRUE(SameBits(r.Fast.Pdf0, r.Reference.Pdf0));
  EXPECT_TRUE(SameBits(r.Fast.Pdf1, r.Reference.Pdf1));
  EXPECT_TRUE(SameBits(r.Fast.PE0Error, r.Reference.E0))
      << r.Fast.PE0Error << " vs " << r.Reference.E0;
  EXPECT_TRUE(SameBits(r.Fast.PE1Error, r.Reference.E1))
      << r.Fast.PE1Error << " vs " << r.Reference.E1;
  EXPECT_TRUE(SameBits(r.Fast.Pe, r.Reference.Pe)) << r.Fast.Pe << " vs " << r.Reference.Pe;
  EXPECT_TRUE(SameBits(r.Fast.MaxDistrValue, r.Reference.MaxValue));
  // The step is an integer, so plain equality is already exact.
  EXPECT_EQ(r.Fast.ThresholdStep, r.Reference.K);
}

// The fast path (mirrored Pdf0, underflow cut, skipped zeros, interleaved sums) against the
// plain loops.
class OnOffBitIdentity
    : public ::testing::TestWithParam<std::tuple<double, double, double, double>> {};

TEST_P(OnOffBitIdentity, MatchesPlainComputation) {
  const auto [mean, std, g1, p1] = GetParam();
  SCOPED_TRACE(::testing::Message()
               << "Mean " << mean << " Std " << std << " G1 " << g1 << " P1 " << p1);
  ExpectOnOffBitIdentical(*Both(mean, std, g1, p1, 1.0 - p1));
}

// All combinations run, 6 * 4 * 7 * 4 = 672 cases. Mean 15.37 puts the peak of Pdf1 between two
// grid points, and the priors 0 and 1 remove one of the two errors from Pe.
INSTANTIATE_TEST_SUITE_P(CallerRange, OnOffBitIdentity,
                         ::testing::Combine(::testing::Values(0.0, 0.01, 2.0, 5.0, 15.37, 30.0),
                                            ::testing::Values(0.5, 1.41, 7.77, 15.0),
                                            ::testing::Values(-14.0, -2.5, 0.0, 0.1, 2.5, 17.3,
                                                              30.0),
                                            ::testing::Values(0.0, 0.37, 0.5, 1.0)));

// Beyond the callers' range: thresholds off the grid, clipped to it.
INSTANTIATE_TEST_SUITE_P(
    BeyondCallers, OnOffBitIdentity,
    ::testing::Combine(::testing::Values(0.0, 5.0, 30.0), ::testing::Values(0.5, 15.0),
                       ::testing::Values(-150.0, -100.1, -100.0, 100.0, 100.1, 150.0),
                       ::testing::Values(0.5)));

TEST(OnOffAnalysis, StartingInputsToSixDigits) {
  // The threshold 2.5 is half the mean 5, so the two error regions mirror each other and PE0Error
  // equals PE1Error to the digits checked. Each tolerance is half a unit of the last digit
  // written.
  auto r = Both(5.0, 1.41, 2.5, 0.5, 0.5);
  const OnOffAnalysis& a = r->Fast;
  EXPECT_EQ(a.ThresholdStep, 25);
  EXPECT_NEAR(a.MaxDistrValue, 0.282938, 0.0000005);
  EXPECT_NEAR(a.PE0Error, 0.0411096, 0.00000005);
  EXPECT_NEAR(a.PE1Error, 0.0411096, 0.00000005);
  EXPECT_NEAR(a.Pe, 0.0411096, 0.00000005);
  ExpectOnOffBitIdentical(*r);
}

// The labels' 15-digit texts, produced by this implementation and agreeing with an independent
// double-precision script (Python, the same plain loops); the plain loops of plain_reference.h
// must print them too, and the long double run below re-derives the values to within rounding.
TEST(OnOffAnalysis, StartingInputsLabelTexts) {
  auto r = Both(5.0, 1.41, 2.5, 0.5, 0.5);
  const OnOffAnalysis& a = r->Fast;
  const plain::OnOff& p = r->Reference;
  const struct {
    double Fast, Plain;
    const char* Text;
  } labels[] = {
      {a.MaxDistrValue, p.MaxValue, "0,282937787518747"},
      {a.PE0Error, p.E0, "0,0411095539196551"},
      {a.PE1Error, p.E1, "0,0411095539196551"},
      {a.Pe, p.Pe, "0,0411095539196551"},
  };
  for (const auto& label : labels) {
    EXPECT_EQ(FormatGeneral(label.Fast, ","), label.Text);
    EXPECT_EQ(FormatGeneral(label.Plain, ","), label.Text);
  }
}

TEST(OnOffAnalysis, StartingInputsAgreeWithLongDouble) {
  auto r = Both(5.0, 1.41, 2.5, 0.5, 0.5);
  const OnOffAnalysis& a = r->Fast;
  auto pdf0 = std::make_unique<plain::LongGrid>();
  auto pdf1 = std::make_unique<plain::LongGrid>();
  plain::FillLong(*pdf0, 0.0L, 1.41L);
  plain::FillLong(*pdf1, 5.0L, 1.41L);
  // Threshold 2.5 is step 25, index 1025. Both sums include that index, as the fast path's do;
  // leaving it out of one would shift that error by far more than the tolerance below.
  const long double e0 = plain::AreaLong(*pdf0, 1025, 2000);
  const long double e1 = plain::AreaLong(*pdf1, 0, 1025);
  const long double pe = 0.5L * e0 + 0.5L * e1;
  // The tolerance is relative, about 45 times the spacing of doubles at 1. That leaves room for
  // the rounding of long sums and for 1.41 as a double differing slightly from 1.41L.
  auto close = [](double value, long double expected) {
    return std::fabs(static_cast<long double>(value) - expected) <= 1e-14L * std::fabs(expected);
  };
  EXPECT_TRUE(close(a.PE0Error, e0));
  EXPECT_TRUE(close(a.PE1Error, e1));
  EXPECT_TRUE(close(a.Pe, pe));
  EXPECT_TRUE(close(a.MaxDistrValue, (*pdf0)[1000]));
}

TEST(OnOffAnalysis, Pdf0IsSymmetric) {
  auto r = Both(5.0, 3.3, 2.5, 0.5, 0.5);
  for (int i = 0; i < kGridSize; ++i) {
    // Indices i and 2000 - i hold opposite values, for example 990 and 1010 for -1 and 1. ASSERT
    // stops at the first mismatch instead of reporting up to 2001 of them.
    ASSERT_TRUE(SameBits(r->Fast.Pdf0[i], r->Fast.Pdf0[kGridSize - 1 - i])) << i;
  }
  EXPECT_TRUE(SameBits(r->Fast.MaxDistrValue, r->Fast.Pdf0[kGridCentre]));
}

TEST(OnOffAnalysis, ThresholdMinusFourteen) {
  auto r = Both(5.0, 1.41, -14.0, 0.5, 0.5);
  const OnOffAnalysis& a = r->Fast;
  EXPECT_EQ(a.ThresholdStep, -140);
  // Step -140 is index 860. Both ranges include it, so their lengths add up to 1141 + 861 = 2002,
  // one more than the grid has points.
  EXPECT_TRUE(SameBits(a.PE0Error, RangeArea(a.Pdf0, 860, 2000)));  // 1141 elements
  EXPECT_TRUE(SameBits(a.PE1Error, RangeArea(a.Pdf1, 0, 860)));     // 861 elements
  const auto runs = OnOffRegionRuns(a);
  EXPECT_EQ(RunLength(runs[0]), 861);
  EXPECT_EQ(runs[0].FromStep, -1000);
  EXPECT_EQ(runs[0].ToStep, -140);
  // Source is compared by address: a run refers to the curve inside the analysis, so the analysis
  // must outlive its runs.
  EXPECT_EQ(runs[0].Source, &a.Pdf1);
  EXPECT_EQ(runs[0].Kind, RegionKind::UpperPulseError);
  EXPECT_EQ(RunLength(runs[1]), 1141);
  EXPECT_EQ(runs[1].FromStep, -140);
  EXPECT_EQ(runs[1].ToStep, 1000);
  EXPECT_EQ(runs[1].Source, &a.Pdf0);
  EXPECT_EQ(runs[1].Kind, RegionKind::LowerPulseError);
}

TEST(OnOffAnalysis, ThresholdThirty) {
  auto r = Both(5.0, 1.41, 30.0, 0.5, 0.5);
  const OnOffAnalysis& a = r->Fast;
  EXPECT_EQ(a.ThresholdStep, 300);
  // Step 300 is index 1300, which leaves 2000 - 1300 + 1 = 701 elements for the upper range.
  EXPECT_TRUE(SameBits(a.PE0Error, RangeArea(a.Pdf0, 1300, 2000)));  // 701 elements
  EXPECT_TRUE(SameBits(a.PE1Error, RangeArea(a.Pdf1, 0, 1300)));     // 1301 elements
  const auto runs = OnOffRegionRuns(a);
  EXPECT_EQ(RunLength(runs[0]), 1301);
  EXPECT_EQ(RunLength(runs[1]), 701);
  EXPECT_EQ(runs[1].FromStep, 300);
}

// A threshold off the grid leaves one run empty, with length 0 and an error of exactly 0, while
// the other is clipped to the whole grid. The grid's last step, 1000, still belongs to both runs:
// 2001 bars in the first and a single one in the second.
TEST(OnOffAnalysis, RunsBeyondTheGrid) {
  {
    auto r = Both(5.0, 1.41, -100.1, 0.5, 0.5);  // k = -1001: green run skipped
    const auto runs = OnOffRegionRuns(r->Fast);
    EXPECT_EQ(RunLength(runs[0]), 0);
    EXPECT_EQ(runs[1].FromStep, -1000);
    EXPECT_EQ(runs[1].ToStep, 1000);
    EXPECT_TRUE(SameBits(r->Fast.PE1Error, 0.0));
  }
  {
    auto r = Both(5.0, 1.41, 100.1, 0.5, 0.5);  // k = 1001: red run skipped
    const auto runs = OnOffRegionRuns(r->Fast);
    EXPECT_EQ(runs[0].FromStep, -1000);
    EXPECT_EQ(runs[0].ToStep, 1000);
    EXPECT_EQ(RunLength(runs[1]), 0);
    EXPECT_TRUE(SameBits(r->Fast.PE0Error, 0.0));
  }
  {
    auto r = Both(5.0, 1.41, 100.0, 0.5, 0.5);  // k = 1000: both runs, 2002 bars
    const auto runs = OnOffRegionRuns(r->Fast);
    EXPECT_EQ(RunLength(runs[0]) + RunLength(runs[1]), 2002);
  }
}

TEST(OnOffAnalysis, PriorsSelectOneError) {
  for (double g1 : {-14.0, 0.0, 2.5, 30.0}) {
    // Multiplying by 1 and adding a zero product are both exact, so Pe must keep the very bits of
    // the one error left. The same holds for P1 = 1 below.
    auto only0 = Both(5.0, 1.41, g1, 0.0, 1.0);
    EXPECT_TRUE(SameBits(only0->Fast.Pe, only0->Fast.PE0Error)) << g1;
    auto only1 = Both(5.0, 1.41, g1, 1.0, 0.0);
    EXPECT_TRUE(SameBits(only1->Fast.Pe, only1->Fast.PE1Error)) << g1;
    auto half = Both(5.0, 1.41, g1, 0.5, 0.5);
    EXPECT_TRUE(SameBits(half->Fast.Pe, 0.5 * half->Fast.PE0Error + 0.5 * half->Fast.PE1Error));
  }
}

TEST(OnOffAnalysis, MeanZeroCountsTheThresholdTwice) {
  auto r = Both(0.0, 1.41, 1.0, 0.5, 0.5);
  const OnOffAnalysis& a = r->Fast;
  EXPECT_TRUE(SameBits(a.Pdf0, a.Pdf1));
  const double whole = RangeArea(a.Pdf0, 0, 2000);
  // With equal curves the two errors cover the grid once, plus the threshold's bar a second time:
  // threshold 1.0 is index 1010, and its bar has area height times 0.1. The sums are formed in
  // different orders, so this is a near comparison rather than a bitwise one.
  EXPECT_NEAR(a.PE0Error + a.PE1Error, whole + a.Pdf0[1010] / 10.0, 1e-15);
}

}  // namespace
}  // namespace trelvane
