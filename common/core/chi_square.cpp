// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/chi_square.h"

#include "common/core/log_gamma.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <vector>

namespace trelvane {

namespace {

constexpr int kMaxTerms = 1000;
constexpr double kRelativeTolerance = 1e-16;

// P(a, x) by its power series; converges quickly for x < a + 1.
double LowerGammaSeries(double a, double x) {
  double term = 1.0 / a;
  double sum = term;
  for (int n = 1; n < kMaxTerms; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::abs(term) < std::abs(sum) * kRelativeTolerance) break;
  }
  return sum * std::exp(-x + a * std::log(x) - LogGamma(a));
}

// Q(a, x) by Lentz's evaluation of its continued fraction; converges quickly for x >= a + 1.
double UpperGammaFraction(double a, double x) {
  constexpr double kTiny = std::numeric_limits<double>::min() / kRelativeTolerance;
  double b = x + 1.0 - a;
  double c = 1.0 / kTiny;
  double d = 1.0 / b;
  double fraction = d;
  for (int n = 1; n < kMaxTerms; ++n) {
    const double an = -n * (n - a);
    b += 2.0;
    d = an * d + b;
    if (std::abs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::abs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double step = d * c;
    fraction *= step;
    if (std::abs(step - 1.0) < kRelativeTolerance) break;
  }
  return std::exp(-x + a * std::log(x) - LogGamma(a)) * fraction;
}

}  // namespace

double RegularisedUpperGamma(double a, double x) {
  if (!(a > 0.0) || !(x >= 0.0)) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0.0) return 1.0;
  if (std::isinf(x)) return 0.0;
  // Each method where it converges; the series gives P, whose complement is Q.
  if (x < a + 1.0) return 1.0 - LowerGammaSeries(a, x);
  return UpperGammaFraction(a, x);
}

double ChiSquareUpperTail(double chiSquare, int degreesOfFreedom) {
  assert(degreesOfFreedom >= 1);
  return RegularisedUpperGamma(0.5 * degreesOfFreedom, chiSquare > 0.0 ? 0.5 * chiSquare : 0.0);
}

PearsonTest PearsonChiSquare(std::span<const double> observed, std::span<const double> expected) {
  assert(observed.size() == expected.size());
  struct Cell {
    double Observed = 0;
    double Expected = 0;
  };
  std::vector<Cell> cells;
  Cell open;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    open.Observed += observed[i];
    open.Expected += expected[i];
    if (open.Expected >= kLeastExpectedCount) {
      cells.push_back(open);
      open = Cell{};
    }
  }
  if (open.Observed != 0.0 || open.Expected != 0.0) {
    if (cells.empty()) {
      cells.push_back(open);
    } else {
      cells.back().Observed += open.Observed;
      cells.back().Expected += open.Expected;
    }
  }
  PearsonTest test;
  for (const Cell& cell : cells) {
    const double difference = cell.Observed - cell.Expected;
    // A cell that expects nothing (only when no cell reached the bound) adds nothing unless
    // something was seen there, which the law says is impossible.
    if (cell.Expected > 0.0) {
      test.ChiSquare += difference * difference / cell.Expected;
    } else if (cell.Observed > 0.0) {
      test.ChiSquare = std::numeric_limits<double>::infinity();
    }
  }
  test.Cells = static_cast<int>(cells.size());
  test.DegreesOfFreedom = test.Cells - 1;
  if (test.DegreesOfFreedom >= 1) {
    test.PValue = ChiSquareUpperTail(test.ChiSquare, test.DegreesOfFreedom);
  }
  return test;
}

}  // namespace trelvane
