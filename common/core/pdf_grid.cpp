// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/pdf_grid.h"

#include "common/core/tiny_arithmetic.h"
#include "common/core/vector_state.h"

#include <cmath>

namespace trelvane {

double GridX(int step) { return static_cast<double>(step) / 10.0; }

namespace {

// GridX of every index, divided once at compile time (IEEE division, the same bits as at run
// time; tests/test_pdf_grid.cpp compares every element).
constexpr PdfGrid kGridXs = [] {
  PdfGrid xs{};
  for (int i = 0; i < kGridSize; ++i) xs[i] = static_cast<double>(i - kGridCentre) / 10.0;
  return xs;
}();

// The plain formula element by element, with only the underflow cut: for inputs outside the
// fast path's assumptions (deviation <= 0, NaN or infinite values).
IndexRange FillElementByElement(PdfGrid& grid, double mean, double c, double twoVariance) {
  IndexRange support{kGridSize, -1};
  for (int i = 0; i < kGridSize; ++i) {
    const double d = kGridXs[i] - mean;
    const double argument = -(d * d) / twoVariance;
    // A NaN argument fails the comparison and goes through exp, as the plain formula would.
    const bool evaluated = !(argument < kExpUnderflowArgument);
    grid[i] = c * (evaluated ? std::exp(argument) : 0.0);
    if (evaluated) {
      if (support.First > i) support.First = i;
      support.Last = i;
    }
  }
  // Skipped elements are c * 0.0: +0 only for a positive finite c.
  if (!(c > 0.0 && std::isfinite(c))) support = kWholeGrid;
  return support;
}

}  // namespace

const PdfGrid& GridXValues() { return kGridXs; }

IndexRange FillNormalDensityReportingSupport(PdfGrid& grid, double mean, double deviation) {
  ClearUpperVectorState();  // keeps the thousands of exp calls below at full speed
  const double c = 1.0 / (deviation * std::sqrt(6.283185307179586));
  const double twoVariance = 2.0 * (deviation * deviation);
  if (!(c > 0.0 && std::isfinite(c) && twoVariance > 0.0 && std::isfinite(twoVariance) &&
        std::isfinite(mean))) {
    return FillElementByElement(grid, mean, c, twoVariance);
  }

  // The exponent -(x - mean)^2 / twoVariance, rounded at every step as written. Rounding is
  // monotone, so the exponent never decreases while x < mean and never increases from x = mean
  // on: the indices where it reaches kExpUnderflowArgument form one interval, which two binary
  // searches find without dividing for every far-tail element.
  auto exponent = [&](int i) {
    const double d = kGridXs[i] - mean;
    return -(d * d) / twoVariance;
  };
  auto evaluated = [&](int i) { return exponent(i) >= kExpUnderflowArgument; };
  int split = 0;  // first index with x >= mean
  for (int count = kGridSize; count > 0;) {
    const int half = count / 2;
    if (kGridXs[split + half] < mean) {
      split += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  IndexRange support{kGridSize, -1};
  if (split > 0 && evaluated(split - 1)) {  // below the mean: find the first evaluated index
    int low = 0, high = split - 1;
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (evaluated(middle))
        high = middle;
      else
        low = middle + 1;
    }
    support = IndexRange{low, split - 1};
  }
  if (split < kGridSize && evaluated(split)) {  // from the mean on: find the last one
    int low = split, high = kGridSize - 1;
    while (low < high) {
      const int middle = high - (high - low) / 2;
      if (evaluated(middle))
        low = middle;
      else
        high = middle - 1;
    }
    if (support.First > support.Last) support.First = split;
    support.Last = low;
  }

  const double zero = c * 0.0;  // what the formula gives where exp underflows: +0
  for (int i = 0; i < support.First && i < kGridSize; ++i) grid[i] = zero;
  for (int i = support.Last + 1; i < kGridSize; ++i) grid[i] = zero;
  if (mean == 0.0) {
    // x - 0 is x, and (-x)^2 equals x^2 bit for bit: the grid is an exact mirror about x = 0,
    // so only its upper half needs exponentials.
    for (int i = kGridCentre; i <= support.Last; ++i) grid[i] = exponent(i);
    for (int i = kGridCentre; i <= support.Last; ++i) {
      grid[i] = MultiplyScaled(c, std::exp(grid[i]));
      grid[kGridSize - 1 - i] = grid[i];
    }
  } else {
    // Exponents first, in a loop free of calls that the compiler can vectorise.
    for (int i = support.First; i <= support.Last; ++i) grid[i] = exponent(i);
    for (int i = support.First; i <= support.Last; ++i)
      grid[i] = MultiplyScaled(c, std::exp(grid[i]));
  }
  return support;
}

void FillNormalDensity(PdfGrid& grid, double mean, double deviation) {
  FillNormalDensityReportingSupport(grid, mean, deviation);
}

double RangeArea(const PdfGrid& grid, int from, int to) {
  double area = 0.0;
  for (int i = from; i <= to; ++i) area += DivideByTen(grid[i]);
  return area;
}

void FillTenths(const PdfGrid& grid, IndexRange range, PdfGrid& tenths) {
  // Tiny elements take the integer replacement; scanning in from both ends finds those of a
  // density's tails, and the hardware division of the rest (vectorised) is exact for any value.
  int first = range.First, last = range.Last;
  for (; first <= last && grid[first] < kTinyDividendLimit; ++first) {
    tenths[first] = DivideByTen(grid[first]);
  }
  for (; last >= first && grid[last] < kTinyDividendLimit; --last) {
    tenths[last] = DivideByTen(grid[last]);
  }
  for (int i = first; i <= last; ++i) tenths[i] = grid[i] / 10.0;
}

double GridMaximum(const PdfGrid& grid, IndexRange support) {
  // Outside a partial range every element is +0 and none inside is below +0 (see
  // FillNormalDensityReportingSupport), so the range decides unless it is empty.
  if (support.First > support.Last) return grid[0];
  // Four independent chains, all seeded with the first element: a NaN there wins as in a
  // sequential scan, and later NaNs never win in either.
  double m0 = grid[support.First], m1 = m0, m2 = m0, m3 = m0;
  int i = support.First + 1;
  for (; i + 3 <= support.Last; i += 4) {
    m0 = grid[i] > m0 ? grid[i] : m0;
    m1 = grid[i + 1] > m1 ? grid[i + 1] : m1;
    m2 = grid[i + 2] > m2 ? grid[i + 2] : m2;
    m3 = grid[i + 3] > m3 ? grid[i + 3] : m3;
  }
  for (; i <= support.Last; ++i) m0 = grid[i] > m0 ? grid[i] : m0;
  double maximum = m0;
  if (m1 > maximum) maximum = m1;
  if (m2 > maximum) maximum = m2;
  if (m3 > maximum) maximum = m3;
  if (maximum != 0.0) return maximum;  // equal non-zero values have equal bits
  // A zero maximum may come as +0 or -0: only the sequential first occurrence is exact.
  maximum = grid[0];
  for (int j = 1; j < kGridSize; ++j) maximum = grid[j] > maximum ? grid[j] : maximum;
  return maximum;
}

int ThresholdStep(double threshold) {
  const double rounded = std::nearbyint(threshold * 10.0);
  if (std::isnan(rounded)) return 0;
  if (rounded > kThresholdStepLimit) return kThresholdStepLimit;
  if (rounded < -kThresholdStepLimit) return -kThresholdStepLimit;
  return static_cast<int>(rounded);
}

int RunLength(const RegionRun& run) {
  return run.FromStep > run.ToStep ? 0 : run.ToStep - run.FromStep + 1;
}

}  // namespace trelvane
