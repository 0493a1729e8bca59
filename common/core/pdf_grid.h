// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace trelvane {

// The shared density grid: 2001 samples of a density at x = -100.0, -99.9, ..., +100.0.
inline constexpr int kGridSize = 2001;
inline constexpr int kGridCentre = 1000;    // index of x = 0
inline constexpr int kGridLastStep = 1000;  // steps j run from -kGridLastStep to +kGridLastStep

// Element i holds the value at x = (i - 1000) / 10; j = i - 1000 is the "step" from x = 0.
using PdfGrid = std::array<double, kGridSize>;

// x of grid step j: exactly the double division j / 10.0.
double GridX(int step);

// GridX(i - 1000) for every index i, computed once.
const PdfGrid& GridXValues();

// Fills every element with c * exp(-(x - mean)^2 / (2 * deviation^2)),
// c = 1 / (deviation * sqrt(6.283185307179586)), in exactly that order of double operations.
// Far-tail elements whose exponential underflows are 0 (exp is not evaluated where its
// argument lies below kExpUnderflowArgument, where it is exactly 0 anyway).
void FillNormalDensity(PdfGrid& grid, double mean, double deviation);

// An inclusive index range of a grid; empty when first > last.
struct IndexRange {
  int First;
  int Last;
};

inline constexpr IndexRange kWholeGrid{0, kGridSize - 1};

inline IndexRange Intersect(IndexRange a, IndexRange b) {
  return IndexRange{a.First > b.First ? a.First : b.First, a.Last < b.Last ? a.Last : b.Last};
}
inline bool Contains(IndexRange range, int index) {
  return index >= range.First && index <= range.Last;
}

// FillNormalDensity, which also reports a range outside which every element is +0 (c * 0.0
// with c > 0). Sums may skip those elements: adding +0 to an accumulator that started at +0 never
// changes a bit. Unless c is positive and finite (deviation <= 0, NaN or overflow), the whole
// grid is reported, so an empty or partial range also guarantees that no element is negative.
IndexRange FillNormalDensityReportingSupport(PdfGrid& grid, double mean, double deviation);

// Below this exponent std::exp returns exactly 0 (the smallest subnormal is exp(-744.44), and
// exp(x) rounds to 0 for x < -745.13); tests/core/test_pdf_grid.cpp checks it on this machine's
// libm.
inline constexpr double kExpUnderflowArgument = -746.0;

// The area (a probability) of grid indices from..to, both included: a double accumulator that
// starts at 0 and receives grid[i] / 10 for i = from, from + 1, ..., to. from > to gives 0.
// Indices must lie on the grid (0..2000) unless the range is empty.
double RangeArea(const PdfGrid& grid, int from, int to);

// tenths[i] = grid[i] / 10 for every i of range, bit for bit; elements outside range are left
// alone. Fast for density grids, whose tiny (subnormal-quotient) elements lie at the range's ends.
void FillTenths(const PdfGrid& grid, IndexRange range, PdfGrid& tenths);

// The largest element of a grid filled by FillNormalDensityReportingSupport, given the range it
// reported: the same value as a scan of all 2001 elements, found by scanning the range alone.
double GridMaximum(const PdfGrid& grid, IndexRange support);

// The step k of a threshold: threshold * 10 rounded to the nearest integer, ties to even
// (std::nearbyint under the default rounding mode). Results beyond +-kThresholdStepLimit are
// clamped to it and NaN gives 0, so that grid-index arithmetic on k never overflows; callers
// stay within -1000..1000 anyway.
inline constexpr int kThresholdStepLimit = 1'000'000'000;
int ThresholdStep(double threshold);

// What a decision region of the density chart stands for.
enum class RegionKind {
  UpperPulseError,  // the upper pulse's density where it is decided as the lower one
  SendAgainZone,    // a density where the value asks for the pulse again
  LowerPulseError,  // the lower pulse's density where it is decided as the upper one
};

// A run of region bars: one bar at x = j / 10 for each j = fromStep..toStep (none when
// fromStep > toStep), of height (*source)[j + 1000], all of one kind. source points into the
// analysis the run was made from, which must outlive the run. Non-empty runs lie on the grid.
struct RegionRun {
  int FromStep;
  int ToStep;
  const PdfGrid* Source;
  RegionKind Kind;
};

// Number of bars in a run (0 when empty).
int RunLength(const RegionRun& run);

}  // namespace trelvane
