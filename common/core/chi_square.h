// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>

namespace trelvane {

// The regularised upper incomplete gamma function Q(a, x) = Gamma(a, x) / Gamma(a) for a > 0 and
// x >= 0: Q(a, 0) = 1, falling to 0 as x grows. A series below x = a + 1, a continued fraction
// above (both to double precision). NaN for a <= 0, x < 0 or NaN arguments.
double RegularisedUpperGamma(double a, double x);

// The upper tail of the chi-square law with `degreesOfFreedom` >= 1: P(X >= chiSquare) =
// Q(df / 2, chiSquare / 2). chiSquare < 0 gives 1 as chiSquare = 0 would.
double ChiSquareUpperTail(double chiSquare, int degreesOfFreedom);

// Pearson's test of observed counts against the counts a law expects in the same cells.
struct PearsonTest {
  double ChiSquare = 0;          // sum of (observed - expected)^2 / expected over the cells
  int Cells = 0;                 // cells after merging
  int DegreesOfFreedom = 0;      // Cells - 1
  std::optional<double> PValue;  // ChiSquareUpperTail; none with fewer than two cells
};

// The smallest expected count a cell of PearsonChiSquare stands on.
inline constexpr double kLeastExpectedCount = 5.0;

// Pearson's chi-square of `observed` against `expected` (same size, in an order where neighbours
// are neighbouring cells). Neighbouring cells are merged from the first on until the merged cell
// expects at least kLeastExpectedCount; what is left at the end, expecting less, joins the last
// cell closed (or stays alone if no cell reached the bound). The expected counts are those of a
// law fixed in advance, whose probabilities add up to 1 over all cells, so that only the total is
// shared with the observed counts: the degrees of freedom are the merged cells less one.
PearsonTest PearsonChiSquare(std::span<const double> observed, std::span<const double> expected);

}  // namespace trelvane
