// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Independent long double evaluations of the exact error probabilities for the theory tests, and
// a golden-section search that minimises them numerically, without any closed form. Long double
// (64-bit mantissa, exponent down to 1e-4951) resolves a minimum far more finely than the double
// results it checks and keeps values that underflow in double.

#include <cmath>

namespace trelvane::theory_reference {

inline long double Q(long double x) { return 0.5L * std::erfc(x / std::sqrt(2.0L)); }

// The relative tolerance of a double Q(x) against Q(x) of the same inputs in long double. A
// relative error e in the argument (one rounding of (G1 + A) / s, one of x / sqrt 2) changes
// Q(x) by a relative x^2 e deep in the tail, so a handful of ulps become x^2 ulps there: Q(24)
// carries some 5e-14 of it. The same holds for the decimal inputs themselves (1.41 is not a
// double), so digits beyond that are not meaningful anyway.
inline double TailTolerance(double largestArgument) {
  return 1e-15 * std::fmax(1.0, largestArgument * largestArgument);
}

// Project #1's Pe at G >= 0: Q((G + A) / s) + (Q((A - G) / s) - Q((G + A) / s)) Q(A / s).
inline long double AntipodalPe(long double a, long double s, long double g) {
  const long double direct = Q((g + a) / s);
  const long double sendAgain = g > 0 ? Q((a - g) / s) - direct : 0.0L;
  return direct + sendAgain * Q(a / s);
}

// Project #2's Pe: P2 Q(G / s) + P1 Q((A - G) / s).
inline long double OnOffPe(long double a, long double s, long double g, long double p1,
                           long double p2) {
  return p2 * Q(g / s) + p1 * Q((a - g) / s);
}

// The minimiser of a unimodal f on [low, high] by golden-section search, narrowed until the
// bracket is below `resolution`.
template <class F>
long double GoldenSectionMinimum(F&& f, long double low, long double high, long double resolution) {
  const long double ratio = (std::sqrt(5.0L) - 1.0L) / 2.0L;
  long double x1 = high - ratio * (high - low), x2 = low + ratio * (high - low);
  long double f1 = f(x1), f2 = f(x2);
  while (high - low > resolution) {
    if (f1 <= f2) {
      high = x2;
      x2 = x1;
      f2 = f1;
      x1 = high - ratio * (high - low);
      f1 = f(x1);
    } else {
      low = x1;
      x1 = x2;
      f1 = f2;
      x2 = low + ratio * (high - low);
      f2 = f(x2);
    }
  }
  return (low + high) / 2.0L;
}

}  // namespace trelvane::theory_reference
