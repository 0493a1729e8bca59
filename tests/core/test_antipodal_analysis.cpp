// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/number_format.h"
#include "plain_reference.h"
#include "project_one/core/antipodal_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

namespace trelvane {
namespace {

using plain::SameBits;

// The structs hold two 16 KB grids each: keep them off the stack.
struct Results {
  AntipodalAnalysis Fast;
  plain::Antipodal Reference;
};

// Runs the implementation under test and the plain loops on the same inputs. The result lives on
// the heap, so references into it, such as a test's a or p, stay valid only while the returned
// pointer does.
std::unique_ptr<Results> Both(double mean, double std, double g1) {
  auto results = std::make_unique<Results>();
  AnalyseAntipodal(mean, std, g1, results->Fast);
  plain::Analyse(mean, std, g1, results->Reference);
  return results;
}

// Uses EXPECT rather than ASSERT throughout, so one failing case reports all the fields that
// differ, which helps to tell a wrong grid from a wrong sum. No tolerance is allowed: a reordered
// addition that changes the last bit of a sum fails here.
void ExpectBitIdentical(const Results& r) {
  EXPECT_TRUE(SameBits(r.Fast.PdfMinusA, r.Reference.MinusA));
  EXPECT_TRUE(SameBits(r.Fast.PdfPlusA, r.Reference.PlusA));
  EXPECT_TRUE(SameBits(r.Fast.OverlapArea, r.Reference.Overlap))
      << r.Fast.OverlapArea << " vs " << r.Reference.Overlap;
  EXPECT_TRUE(SameBits(r.Fast.PAError, r.Reference.AError))
      << r.Fast.PAError << " vs " << r.Reference.AError;
  EXPECT_TRUE(SameBits(r.Fast.PQError, r.Reference.QError))
      << r.Fast.PQError << " vs " << r.Reference.QError;
  EXPECT_TRUE(SameBits(r.Fast.PKError, r.Reference.KError))
      << r.Fast.PKError << " vs " << r.Reference.KError;
  EXPECT_TRUE(SameBits(r.Fast.GridArea, r.Reference.GridArea))
      << r.Fast.GridArea << " vs " << r.Reference.GridArea;
  EXPECT_TRUE(SameBits(r.Fast.Pe, r.Reference.Pe)) << r.Fast.Pe << " vs " << r.Reference.Pe;
  EXPECT_TRUE(SameBits(r.Fast.MaxDistrValue, r.Reference.MaxValue));
  EXPECT_EQ(r.Fast.ThresholdStep, r.Reference.K);
}

// The fast path (mirrored grid, underflow cut, skipped zeros, one pass) against the plain loops.
class AntipodalBitIdentity : public ::testing::TestWithParam<std::tuple<double, double, double>> {};

TEST_P(AntipodalBitIdentity, MatchesPlainComputation) {
  const auto [mean, std, g1] = GetParam();
  // The checks sit in a shared helper, so the trace adds the inputs to a failure reported from
  // inside it.
  SCOPED_TRACE(::testing::Message() << "Mean " << mean << " Std " << std << " G1 " << g1);
  ExpectBitIdentical(*Both(mean, std, g1));
}

// The product gives 7 * 6 * 8 = 336 cases. Means such as 15.37 put the peak between grid points,
// and G1 = 0.25 is 2.5 steps of 0.1, a tie that both sides must round the same way.
INSTANTIATE_TEST_SUITE_P(
    CallerRange, AntipodalBitIdentity,
    ::testing::Combine(::testing::Values(0.0, 0.01, 2.0, 5.0, 15.37, 29.99, 30.0),
                       ::testing::Values(0.5, 0.51, 1.41, 3.0, 7.77, 15.0),
                       ::testing::Values(0.0, 0.1, 0.25, 1.0, 2.5, 17.3, 29.9, 30.0)));

// Beyond the callers' range: thresholds off the grid, clipped to it.
INSTANTIATE_TEST_SUITE_P(
    BeyondCallers, AntipodalBitIdentity,
    ::testing::Combine(::testing::Values(0.0, 2.0, 30.0), ::testing::Values(0.5, 15.0),
                       ::testing::Values(-0.04, -5.0, -100.0, -150.0, 99.9, 100.0, 100.1, 250.0)));

// The tolerances are half a unit in the sixth significant digit. Pe is PKError * PQError +
// PAError: 0.0832912 * 0.234939 + 0.0181908 = 0.0377591.
TEST(AntipodalAnalysis, StartingInputsToSixDigits) {
  auto r = Both(2.0, 1.41, 1.0);
  const AntipodalAnalysis& a = r->Fast;
  EXPECT_EQ(a.ThresholdStep, 10);
  // The peak of the density, 1 / (1.41 * sqrt(2 pi)); a mean of 2.0 falls exactly on a grid point,
  // so the grid reaches it.
  EXPECT_NEAR(a.MaxDistrValue, 0.282938, 0.0000005);
  EXPECT_NEAR(a.OverlapArea, 0.156236, 0.0000005);
  EXPECT_NEAR(a.PQError, 0.234939, 0.0000005);
  EXPECT_NEAR(a.PAError, 0.0181908, 0.00000005);
  EXPECT_NEAR(a.PKError, 0.0832912, 0.00000005);
  EXPECT_NEAR(a.Pe, 0.0377591, 0.00000005);
  // Allows a rounding error of about one double next to 1, on either side.
  EXPECT_LE(std::fabs(1.0 - a.GridArea), 2.3e-16);
  ExpectBitIdentical(*r);
}

// The labels' 15-digit texts. The strings were produced by this implementation and agree with
// an independent double-precision script (Python, the same plain loops); here the plain loops of
// plain_reference.h must print them too, and the long double run below re-derives the values to
// within rounding of the last digit.
TEST(AntipodalAnalysis, StartingInputsLabelTexts) {
  auto r = Both(2.0, 1.41, 1.0);
  const AntipodalAnalysis& a = r->Fast;
  const plain::Antipodal& p = r->Reference;
  const struct {
    double Fast, Plain;
    const char* Text;
  } labels[] = {
      {a.MaxDistrValue, p.MaxValue, "0,282937787518747"},
      {a.OverlapArea, p.Overlap, "0,156235916723111"},
      {a.PQError, p.QError, "0,234938875908862"},
      {a.PAError, p.AError, "0,018190777576979"},
      {a.PKError, p.KError, "0,0832912499324998"},
      {a.Pe, p.Pe, "0,0377591302091646"},
      {1.0 - a.GridArea, 1.0 - p.GridArea, "1,11022302462516E-16"},
  };
  // The last row is the most sensitive to rounding: 1.11e-16 is 2^-53, so the grid area is the
  // double just below 1.
  for (const auto& label : labels) {
    EXPECT_EQ(FormatGeneral(label.Fast, ","), label.Text);
    EXPECT_EQ(FormatGeneral(label.Plain, ","), label.Text);
  }
}

TEST(AntipodalAnalysis, StartingInputsAgreeWithLongDouble) {
  auto r = Both(2.0, 1.41, 1.0);
  const AntipodalAnalysis& a = r->Fast;
  auto minusA = std::make_unique<plain::LongGrid>();
  auto plusA = std::make_unique<plain::LongGrid>();
  plain::FillLong(*minusA, -2.0L, 1.41L);
  plain::FillLong(*plusA, 2.0L, 1.41L);
  // The overlap follows the lower curve: +A's up to and including the centre, -A's beyond it.
  // Index 1000 is value 0 and is counted once.
  const long double overlap =
      plain::AreaLong(*plusA, 0, 1000) + plain::AreaLong(*minusA, 1001, 2000);
  // G1 = 1.0 is 10 steps, so the error tail starts at 1000 + 10 and the zone spans 990 to 1010.
  // Element 1010 belongs to both sums.
  const long double aError = plain::AreaLong(*minusA, 1010, 2000);
  const long double qError = plain::AreaLong(*minusA, 990, 1010);
  const long double kError = plain::AreaLong(*minusA, 1000, 2000);
  const long double pe = kError * qError + aError;
  // -A peaks at -2.0, which is 20 steps of 0.1 below the centre.
  const long double maxValue = (*minusA)[1000 - 20];
  // The tolerance is relative, so the small PAError is held to as many digits as the larger areas.
  auto close = [](double value, long double expected) {
    return std::fabs(static_cast<long double>(value) - expected) <= 1e-14L * std::fabs(expected);
  };
  EXPECT_TRUE(close(a.OverlapArea, overlap));
  EXPECT_TRUE(close(a.PAError, aError));
  EXPECT_TRUE(close(a.PQError, qError));
  EXPECT_TRUE(close(a.PKError, kError));
  EXPECT_TRUE(close(a.Pe, pe));
  EXPECT_TRUE(close(a.MaxDistrValue, maxValue));
}

TEST(AntipodalAnalysis, GridsAreMirrorImages) {
  // A mean of 2.37 lies between grid points, so the mirror symmetry cannot come from a peak that
  // happens to sit on one.
  auto r = Both(2.37, 1.41, 1.0);
  for (int i = 0; i < kGridSize; ++i) {
    ASSERT_TRUE(SameBits(r->Fast.PdfMinusA[i], r->Fast.PdfPlusA[kGridSize - 1 - i])) << i;
  }
  EXPECT_TRUE(SameBits(r->Fast.PdfMinusA[kGridCentre], r->Fast.PdfPlusA[kGridCentre]));
}

TEST(AntipodalAnalysis, ZeroThreshold) {
  for (double mean : {0.0, 2.0, 30.0}) {
    auto r = Both(mean, 1.41, 0.0);
    const AntipodalAnalysis& a = r->Fast;
    // An exact zero threshold means no zone at all, so not even the centre element is counted. Pe
    // then reduces to PAError, whose range starts at the centre just like PKError's.
    EXPECT_TRUE(SameBits(a.PQError, 0.0));
    EXPECT_TRUE(SameBits(a.PAError, a.PKError));
    EXPECT_TRUE(SameBits(a.Pe, a.PKError));
    const auto runs = AntipodalRegionRuns(a);
    // Step 0 goes to the first run, hence 1001 steps against 1000 in the last; the two zone runs
    // between them are empty.
    EXPECT_EQ(RunLength(runs[0]), 1001);
    EXPECT_EQ(runs[0].FromStep, -1000);
    EXPECT_EQ(runs[0].ToStep, 0);
    EXPECT_EQ(RunLength(runs[1]), 0);
    EXPECT_EQ(RunLength(runs[2]), 0);
    EXPECT_EQ(RunLength(runs[3]), 1000);
    EXPECT_EQ(runs[3].FromStep, 1);
    EXPECT_EQ(runs[3].ToStep, 1000);
  }
}

TEST(AntipodalAnalysis, SmallNonZeroThresholdOnTheCentre) {
  // G1 = 0.04 rounds to k = 0 but is not exactly 0: PQError is the single centre element.
  auto r = Both(2.0, 1.41, 0.04);
  EXPECT_EQ(r->Fast.ThresholdStep, 0);
  EXPECT_TRUE(SameBits(r->Fast.PQError, 0.0 + r->Fast.PdfMinusA[kGridCentre] / 10.0));
  ExpectBitIdentical(*r);
}

TEST(AntipodalAnalysis, ThresholdThirty) {
  auto r = Both(2.0, 1.41, 30.0);
  const AntipodalAnalysis& a = r->Fast;
  EXPECT_EQ(a.ThresholdStep, 300);
  EXPECT_TRUE(SameBits(a.PAError, RangeArea(a.PdfMinusA, 1300, 2000)));  // 701 elements
  EXPECT_TRUE(SameBits(a.PQError, RangeArea(a.PdfMinusA, 700, 1300)));   // 601 elements
  const auto runs = AntipodalRegionRuns(a);
  // The lengths add up to 2001, the whole grid. The limits are not symmetric: step -300 belongs to
  // the error run but step 300 to the zone, so the last run has 700 steps although PAError sums
  // 701 elements.
  const int lengths[4] = {701, 300, 300, 700};
  const int froms[4] = {-1000, -299, 1, 301};
  const int tos[4] = {-300, 0, 300, 1000};
  // Addresses are compared, so a run has to point into the analysis it was made from, not at a
  // copy of its grids.
  const PdfGrid* sources[4] = {&a.PdfPlusA, &a.PdfPlusA, &a.PdfMinusA, &a.PdfMinusA};
  const RegionKind kinds[4] = {RegionKind::UpperPulseError, RegionKind::SendAgainZone,
                               RegionKind::SendAgainZone, RegionKind::LowerPulseError};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(RunLength(runs[n]), lengths[n]) << n;
    EXPECT_EQ(runs[n].FromStep, froms[n]) << n;
    EXPECT_EQ(runs[n].ToStep, tos[n]) << n;
    EXPECT_EQ(runs[n].Source, sources[n]) << n;
    EXPECT_EQ(runs[n].Kind, kinds[n]) << n;
  }
}

TEST(AntipodalAnalysis, RunsCoverTheGridOnceForCallerThresholds) {
  auto analysis = std::make_unique<AntipodalAnalysis>();
  for (int k = 0; k <= 1000; k += 37) {
    AnalyseAntipodal(2.0, 1.41, k / 10.0, *analysis);
    const auto runs = AntipodalRegionRuns(*analysis);
    // The first step not yet covered. A gap or an overlap between runs shows as a different
    // FromStep, and full cover ends at 1001, one past the last step.
    int expectedFrom = -1000;
    for (const RegionRun& run : runs) {
      // At k = 0 the zone runs are empty, and the limits of an empty run say nothing about the
      // cover.
      if (RunLength(run) == 0) continue;
      EXPECT_EQ(run.FromStep, expectedFrom) << k;
      expectedFrom = run.ToStep + 1;
    }
    EXPECT_EQ(expectedFrom, 1001) << k;
  }
}

TEST(AntipodalAnalysis, RunsStayOnTheGridBeyondCallerThresholds) {
  // The values 100.1 and -100.1 lie one step outside the grid, the nearest thresholds that need
  // clipping.
  for (double g1 : {-150.0, -100.1, 100.1, 150.0}) {
    auto r = Both(2.0, 1.41, g1);
    for (const RegionRun& run : AntipodalRegionRuns(r->Fast)) {
      if (RunLength(run) == 0) continue;
      EXPECT_GE(run.FromStep, -1000) << g1;
      EXPECT_LE(run.ToStep, 1000) << g1;
    }
  }
  // k is 1500, so the error tail starts past the last element and sums nothing, while the zone is
  // clipped to the whole grid.
  auto r = Both(2.0, 1.41, 150.0);
  EXPECT_TRUE(SameBits(r->Fast.PAError, 0.0));  // k > 1000
  EXPECT_TRUE(SameBits(r->Fast.PQError, r->Fast.GridArea));
}

TEST(AntipodalAnalysis, MeanZeroOverlapIsGridArea) {
  for (double std : {0.5, 1.41, 15.0}) {
    auto r = Both(0.0, std, 1.0);
    // With both pulses at 0 the curves coincide, so the two halves of the overlap together add up
    // one whole curve.
    EXPECT_TRUE(SameBits(r->Fast.OverlapArea, r->Fast.GridArea)) << std;
    EXPECT_TRUE(SameBits(r->Fast.PdfMinusA, r->Fast.PdfPlusA));
    // Std 15 leaves 2.6e-11 of the density beyond +-100 (6.7 deviations).
    EXPECT_NEAR(r->Fast.OverlapArea, 1.0, 3e-11);
  }
}

// The centre is 30 / 0.5 = 60 deviations from either mean, where exp(-1800) underflows to 0.
// PKError and PAError are therefore exactly 0, and Pe stays 0 even at G1 = 30, where the zone
// takes in -A's own peak.
TEST(AntipodalAnalysis, FarApartPulsesNeverErr) {
  auto analysis = std::make_unique<AntipodalAnalysis>();
  for (int step = 0; step <= 300; ++step) {
    AnalyseAntipodal(30.0, 0.5, step / 10.0, *analysis);
    ASSERT_TRUE(SameBits(analysis->Pe, 0.0)) << step;
  }
}

TEST(AntipodalAnalysis, RefillsInPlace) {
  // A second call on the same struct overwrites everything the first one wrote.
  auto fresh = std::make_unique<AntipodalAnalysis>();
  auto reused = std::make_unique<AntipodalAnalysis>();
  // The order matters: deviation 15 leaves nonzero densities across the whole grid, while the
  // narrow curves of the next call underflow to 0 over most of it. A fill that skipped those zeros
  // without writing them would leave old values behind.
  AnalyseAntipodal(0.0, 15.0, 30.0, *reused);
  AnalyseAntipodal(30.0, 0.5, 0.0, *reused);
  AnalyseAntipodal(30.0, 0.5, 0.0, *fresh);
  EXPECT_TRUE(SameBits(fresh->PdfMinusA, reused->PdfMinusA));
  EXPECT_TRUE(SameBits(fresh->PdfPlusA, reused->PdfPlusA));
  EXPECT_TRUE(SameBits(fresh->Pe, reused->Pe));
  EXPECT_TRUE(SameBits(fresh->OverlapArea, reused->OverlapArea));
}

}  // namespace
}  // namespace trelvane
