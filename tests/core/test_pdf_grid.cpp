// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/pdf_grid.h"
#include "common/core/tiny_arithmetic.h"
#include "plain_reference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

namespace trelvane {
namespace {

using plain::SameBits;

// Verifies the density grid of 2001 points, 0.1 apart from -100 to 100, and the integer arithmetic
// that stands in for slow floating-point operations on tiny numbers. Most results are compared bit
// for bit with a plain formula or with the hardware's own result, so a change that alters just the
// last bit, or the sign of a zero, fails. The fills also report the index range that may be
// non-zero, and the maximum search is checked to give the same value from that range as from a
// full scan. One shared list of boundary and random tiny values feeds both arithmetic tests.
TEST(PdfGrid, Layout) {
  EXPECT_EQ(kGridSize, 2001);
  EXPECT_EQ(kGridCentre, 1000);
  EXPECT_EQ(std::tuple_size_v<PdfGrid>, 2001u);
}

TEST(PdfGrid, GridXIsTheDivisionByTen) {
  for (int j = -1000; j <= 1000; ++j) {
    ASSERT_TRUE(SameBits(GridX(j), static_cast<double>(j) / 10.0)) << j;
  }
  EXPECT_EQ(GridX(-1000), -100.0);
  EXPECT_EQ(GridX(0), 0.0);
  EXPECT_EQ(GridX(1), 0.1);
  EXPECT_EQ(GridX(3), 0.3);  // 3 / 10.0 is the double nearest 0.3, unlike 3 * 0.1
  EXPECT_EQ(GridX(1000), 100.0);
  // The table the fills use was divided at compile time: the same bits.
  volatile int ten = 10;  // keeps this division at run time
  // Table index i stands for step i - 1000, so index 0 is -100.0 and index 1000 is 0.
  for (int i = 0; i < kGridSize; ++i) {
    ASSERT_TRUE(SameBits(GridXValues()[i], static_cast<double>(i - 1000) / ten)) << i;
  }
}

// The underflow cut relies on exp returning exactly 0 below kExpUnderflowArgument.
TEST(PdfGrid, ExpIsZeroBelowTheCut) {
  EXPECT_EQ(std::exp(kExpUnderflowArgument), 0.0);
  EXPECT_EQ(std::exp(-std::numeric_limits<double>::infinity()), 0.0);
  // Being volatile, the argument makes exp run at run time instead of being folded by the
  // compiler, whose result need not come from the same library.
  volatile double argument = kExpUnderflowArgument;
  // The steps of 0.0005 cover a stretch of 50 below the cut.
  for (int n = 0; n < 100000; ++n) {
    argument = argument - 0.0005;
    ASSERT_EQ(std::exp(argument), 0.0) << argument;
  }
  // And the cut is not far below the last non-zero result.
  EXPECT_GT(std::exp(-745.0), 0.0);
}

class FillNormalDensityTest : public ::testing::TestWithParam<std::tuple<double, double>> {};

TEST_P(FillNormalDensityTest, MatchesThePlainFormulaBitForBit) {
  const auto [mean, deviation] = GetParam();
  auto fast = std::make_unique<PdfGrid>();
  auto reference = std::make_unique<plain::Grid>();
  FillNormalDensity(*fast, mean, deviation);
  plain::Fill(*reference, mean, deviation);
  for (int i = 0; i < kGridSize; ++i) {
    // Comparing bits is stricter than ==, which would accept -0.0 for 0.0.
    ASSERT_TRUE(SameBits((*fast)[i], (*reference)[i])) << "index " << i;
  }
}

// The reported range is a promise about the outside alone: zeros may still occur within it, but
// beyond it each element must be exactly +0.
TEST_P(FillNormalDensityTest, OnlyPositiveZerosOutsideTheReportedSupport) {
  const auto [mean, deviation] = GetParam();
  auto grid = std::make_unique<PdfGrid>();
  const IndexRange support = FillNormalDensityReportingSupport(*grid, mean, deviation);
  for (int i = 0; i < kGridSize; ++i) {
    if (Contains(support, i)) {
      ASSERT_GE((*grid)[i], 0.0) << i;
    } else {
      ASSERT_TRUE(SameBits((*grid)[i], 0.0)) << i;
    }
  }
  // The reference maximum scans the whole grid from element 0. GridMaximum looks at the support,
  // and must still return the same bits because the rest holds zeros.
  double scanned = (*grid)[0];
  for (double value : *grid) scanned = value > scanned ? value : scanned;
  EXPECT_TRUE(SameBits(GridMaximum(*grid, support), scanned));
}

INSTANTIATE_TEST_SUITE_P(Table, FillNormalDensityTest,
                         ::testing::Combine(::testing::Values(0.0, -0.0, 0.01, 2.0, -2.0, 5.0,
                                                              -15.37, 30.0, -30.0, 99.0, 250.0),
                                            ::testing::Values(0.01, 0.5, 1.41, 3.0, 15.0, 100.0)));

TEST(PdfGrid, SupportOfANarrowDensity) {
  auto grid = std::make_unique<PdfGrid>();
  // Std 0.5: exp(-d^2 / 0.5) underflows for |d| beyond about 19.3.
  const IndexRange support = FillNormalDensityReportingSupport(*grid, 30.0, 0.5);
  // The mean 30 lies at index 1300 and 19.3 is 193 steps, so the support should lie within about
  // 1107 to 1493.
  EXPECT_GT(support.First, 1000 + 100);
  EXPECT_LT(support.Last, 1000 + 500);
  // Centred far off the grid, nothing is evaluated, and the maximum is still the scan's +0.
  const IndexRange none = FillNormalDensityReportingSupport(*grid, 250.0, 0.5);
  // An empty range is expressed as First greater than Last. The nearest grid point, 100, is 150
  // away from the mean, far more than 19.3.
  EXPECT_GT(none.First, none.Last);
  EXPECT_TRUE(SameBits(GridMaximum(*grid, none), 0.0));
}

TEST(PdfGrid, NonPositiveDeviationReportsTheWholeGrid) {
  auto grid = std::make_unique<PdfGrid>();
  for (double deviation : {-1.41, 0.0}) {
    // Without a positive deviation no index can be ruled out as zero, so the range has to cover
    // everything from 0 to 2000.
    const IndexRange support = FillNormalDensityReportingSupport(*grid, 2.0, deviation);
    EXPECT_EQ(support.First, 0) << deviation;
    EXPECT_EQ(support.Last, 2000) << deviation;
  }
}

TEST(PdfGrid, RangeArea) {
  auto grid = std::make_unique<PdfGrid>();
  // The values repeat 1 to 7, so a range shifted by one element gives a different sum.
  for (int i = 0; i < kGridSize; ++i) (*grid)[i] = 1.0 + i % 7;
  // A first index above the last means an empty range with area +0, while equal indices select one
  // element, as both ends are included.
  EXPECT_TRUE(SameBits(RangeArea(*grid, 5, 4), 0.0));
  EXPECT_TRUE(SameBits(RangeArea(*grid, 2000, 0), 0.0));
  EXPECT_TRUE(SameBits(RangeArea(*grid, 3, 3), (*grid)[3] / 10.0));
  double expected = 0.0;
  // Dividing each element before adding, in ascending order, is part of the contract:
  // floating-point sums depend on the order, and the bits are compared.
  for (int i = 10; i <= 1990; ++i) expected += (*grid)[i] / 10.0;
  EXPECT_TRUE(SameBits(RangeArea(*grid, 10, 1990), expected));
  // Element / 10, not element * 0.1: the two differ in the last bit for 3.
  (*grid)[0] = 3.0;
  EXPECT_TRUE(SameBits(RangeArea(*grid, 0, 0), 0.3));
}

TEST(PdfGrid, ThresholdStepRoundsHalfToEven) {
  EXPECT_EQ(ThresholdStep(0.0), 0);
  EXPECT_EQ(ThresholdStep(-0.0), 0);
  EXPECT_EQ(ThresholdStep(1.0), 10);
  EXPECT_EQ(ThresholdStep(2.5), 25);
  EXPECT_EQ(ThresholdStep(30.0), 300);
  EXPECT_EQ(ThresholdStep(-14.0), -140);
  EXPECT_EQ(ThresholdStep(0.04), 0);
  EXPECT_EQ(ThresholdStep(0.05), 0);  // 0.05 * 10 is exactly 0.5: ties to even
  EXPECT_EQ(ThresholdStep(0.15), 2);  // 1.5
  EXPECT_EQ(ThresholdStep(0.25), 2);  // 2.5
  EXPECT_EQ(ThresholdStep(-0.25), -2);
  EXPECT_EQ(ThresholdStep(0.35), 4);  // 0.35 * 10 rounds up to 3.5 exactly
  // The steps stand for thresholds from -14.0 to 30.0. Step / 10.0 and step * 0.1 can differ in
  // the last bit, as they do for 3, yet both must return to the same step.
  for (int step = -140; step <= 300; ++step) {
    ASSERT_EQ(ThresholdStep(step / 10.0), step) << step;
    ASSERT_EQ(ThresholdStep(step * 0.1), step) << step;
  }
}

// Converting a double that does not fit into an int is undefined behaviour, so large values must
// be limited before the conversion, and NaN needs a result of its own, 0.
TEST(PdfGrid, ThresholdStepStaysInRange) {
  EXPECT_EQ(ThresholdStep(1e300), kThresholdStepLimit);
  EXPECT_EQ(ThresholdStep(-1e300), -kThresholdStepLimit);
  EXPECT_EQ(ThresholdStep(std::numeric_limits<double>::infinity()), kThresholdStepLimit);
  EXPECT_EQ(ThresholdStep(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The integer replacements of x / 10 and c * e must agree with the hardware on every input;
// tested on every boundary of their ranges and on random doubles concentrated where they act.
std::vector<double> TinyAndBoundaryValues() {
  // Of the multiples of the smallest subnormal, 5, 15 and 25 give ties when divided by ten: 0.5,
  // 1.5 and 2.5 units, which go to the even 0, 2 and 2. 0x1.4p-1019 is ten times the smallest
  // normal number, so its tenth is just normal, while that of the double right below it lies at
  // the subnormal border.
  std::vector<double> values = {0.0,
                                -0.0,
                                std::numeric_limits<double>::denorm_min(),
                                2 * std::numeric_limits<double>::denorm_min(),
                                5 * std::numeric_limits<double>::denorm_min(),
                                15 * std::numeric_limits<double>::denorm_min(),
                                25 * std::numeric_limits<double>::denorm_min(),
                                0x1p-1022,
                                0x0.fffffffffffffp-1022,
                                0x1p-1021,
                                0x1.fffffffffffffp-1021,
                                0x1.4p-1019,
                                0x1.3ffffffffffffp-1019,
                                0x1p-1013,
                                0x1.fffffffffffffp-1014,
                                1e-300,
                                0.1,
                                1.0,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  std::mt19937_64 random(20240601);
  for (int n = 0; n < 200000; ++n) {
    // Random bit patterns with exponent fields 0..12: subnormal and just above.
    const std::uint64_t field = random() % 13;
    // The mask keeps the 52 fraction bits. With the field shifted above them the sign bit stays 0,
    // so these values are positive.
    const std::uint64_t fraction = random() & ((std::uint64_t{1} << 52) - 1);
    values.push_back(std::bit_cast<double>((field << 52) | fraction));
  }
  // The count is taken before the loop because the loop appends to the same vector; testing
  // against the growing size would also negate values it had just added.
  const std::size_t count = values.size();
  for (std::size_t n = 0; n < count; n += 7) values.push_back(-values[n]);
  return values;
}

TEST(TinyArithmetic, DivideByTenIsTheDivision) {
  for (double x : TinyAndBoundaryValues()) {
    // Volatile forces a real division at run time, so that the comparison is with the processor
    // and not with the compiler's constant folding.
    volatile double hardware = x;
    hardware = hardware / 10.0;
    ASSERT_TRUE(SameBits(DivideByTen(x), hardware)) << std::hexfloat << x;
  }
}

TEST(TinyArithmetic, MultiplyScaledIsTheProduct) {
  std::vector<double> factors = {0.7978845608028654,
                                 0.28293778751874683,
                                 0.02659615202676218,
                                 0.5,
                                 0.9999999999999999,
                                 1.0,
                                 1.5,
                                 0x1p-60,
                                 0x1p-70,
                                 0x1p-1022,
                                 0x1p-1060,
                                 -0.28,
                                 0.0};
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  for (int n = 0; n < 20; ++n) factors.push_back(uniform(random));
  // Every deviation the callers can pass, 0.50 to 15.00.
  for (int hundredths = 50; hundredths <= 1500; hundredths += 1) {
    // This is the factor in front of the normal density, 1 / (deviation * sqrt(2 * pi)). Counting
    // in whole hundredths avoids the rounding error that repeated adding of 0.01 would build up.
    factors.push_back(1.0 / ((hundredths / 100.0) * std::sqrt(6.283185307179586)));
  }
  const std::vector<double> values = TinyAndBoundaryValues();
  for (std::size_t f = 0; f < factors.size(); ++f) {
    // The 33 is the 13 listed factors plus the 20 random ones. Whoever adds a factor above must
    // raise it too, or the last random ones drop to the strided share.
    const double c = factors[f];
    // All tiny values for the hand-picked factors, a strided share for the rest.
    const std::size_t stride = f < 33 ? 1 : 97;
    // Starting at f % stride moves the sample along with each factor, so 97 consecutive factors
    // together cover the whole list of values.
    for (std::size_t n = f % stride; n < values.size(); n += stride) {
      volatile double hardware = c;
      hardware = hardware * values[n];
      ASSERT_TRUE(SameBits(MultiplyScaled(c, values[n]), hardware))
          << std::hexfloat << c << " * " << values[n];
    }
  }
}

// Both ends count, hence Last - First + 1: -1000 to 1000 gives 2001, and a run from 1 to 0 is
// empty. The kind of region must not affect the length.
TEST(PdfGrid, RunLength) {
  EXPECT_EQ(RunLength(RegionRun{-1000, 1000, nullptr, RegionKind::UpperPulseError}), 2001);
  EXPECT_EQ(RunLength(RegionRun{1, 0, nullptr, RegionKind::SendAgainZone}), 0);
  EXPECT_EQ(RunLength(RegionRun{5, 5, nullptr, RegionKind::LowerPulseError}), 1);
}

}  // namespace
}  // namespace trelvane
