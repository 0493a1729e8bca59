// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/incomplete_beta.h"

#include "common/core/log_gamma.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trelvane {

namespace {

// The continued fraction of I_x(a, b) (Lentz's method), which converges quickly for
// x < (a + 1) / (a + b + 2).
double BetaContinuedFraction(double a, double b, double x) {
  constexpr int kMaxTerms = 100000;
  constexpr double kTiny = 1e-300;
  constexpr double kEpsilon = 1e-16;
  const double sum = a + b;
  double c = 1.0;
  double d = 1.0 - sum * x / (a + 1.0);
  if (std::abs(d) < kTiny) d = kTiny;
  d = 1.0 / d;
  double fraction = d;
  for (int m = 1; m <= kMaxTerms; ++m) {
    const double twoM = 2.0 * m;
    // The even step d_2m, then the odd step d_2m+1 of the fraction.
    double term = m * (b - m) * x / ((a + twoM - 1.0) * (a + twoM));
    d = 1.0 + term * d;
    if (std::abs(d) < kTiny) d = kTiny;
    c = 1.0 + term / c;
    if (std::abs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    fraction *= d * c;
    term = -(a + m) * (sum + m) * x / ((a + twoM) * (a + twoM + 1.0));
    d = 1.0 + term * d;
    if (std::abs(d) < kTiny) d = kTiny;
    c = 1.0 + term / c;
    if (std::abs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double step = d * c;
    fraction *= step;
    if (std::abs(step - 1.0) < kEpsilon) break;
  }
  return fraction;
}

// The part of Stirling's series for ln Gamma(x) beyond its leading terms:
// 1 / (12 x) - 1 / (360 x^3) + 1 / (1260 x^5), below 1e-30 in error for x >= 1e4.
double StirlingCorrection(double x) {
  const double inverse = 1.0 / x;
  const double inverseSquared = inverse * inverse;
  return inverse * (1.0 / 12.0 - inverseSquared * (1.0 / 360.0 - inverseSquared / 1260.0));
}

// ln B(a, b) = ln Gamma(a) + ln Gamma(b) - ln Gamma(a + b). When one of a, b is large the two big
// log-gammas cancel almost wholly (ln Gamma(1e12) is 2.6e13, with an ulp of 0.004), so their
// difference is taken from Stirling's series instead:
// ln Gamma(b + a) - ln Gamma(b) = (b - 1/2) ln(1 + a / b) + a ln(a + b) - a + corrections.
double LogBeta(double a, double b) {
  constexpr double kStirlingFrom = 1e4;
  const double small = std::min(a, b);
  const double large = std::max(a, b);
  if (large < kStirlingFrom) return LogGamma(a) + LogGamma(b) - LogGamma(a + b);
  const double sum = small + large;
  const double logGammaRise = (large - 0.5) * std::log1p(small / large) + small * std::log(sum) -
                              small + StirlingCorrection(sum) - StirlingCorrection(large);
  return LogGamma(small) - logGammaRise;
}

// x^a (1 - x)^b / (a B(a, b)) times the fraction: I_x(a, b) on the fraction's quick side.
double LowerSide(double a, double b, double x) {
  const double logFront = a * std::log(x) + b * std::log1p(-x) - LogBeta(a, b);
  return std::exp(logFront) * BetaContinuedFraction(a, b, x) / a;
}

}  // namespace

double RegularizedIncompleteBeta(double a, double b, double x) {
  if (!(a > 0.0 && b > 0.0) || std::isnan(x)) return std::numeric_limits<double>::quiet_NaN();
  x = std::clamp(x, 0.0, 1.0);
  if (x == 0.0) return 0.0;
  if (x == 1.0) return 1.0;
  // I_x(a, b) = 1 - I_(1-x)(b, a): each side of the mean takes the fraction that converges there.
  if (x < (a + 1.0) / (a + b + 2.0)) return LowerSide(a, b, x);
  return 1.0 - LowerSide(b, a, 1.0 - x);
}

double InverseRegularizedIncompleteBeta(double a, double b, double probability) {
  if (!(a > 0.0 && b > 0.0) || !(probability >= 0.0 && probability <= 1.0)) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  if (probability == 0.0) return 0.0;
  if (probability == 1.0) return 1.0;
  // I rises with x; ln x from the smallest positive double up to 0 is bisected 100 times, which
  // narrows it far below one ulp of any quantile.
  double low = std::log(std::numeric_limits<double>::denorm_min());
  double high = 0.0;
  for (int i = 0; i < 100; ++i) {
    const double middle = 0.5 * (low + high);
    if (RegularizedIncompleteBeta(a, b, std::exp(middle)) < probability) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return std::exp(0.5 * (low + high));
}

}  // namespace trelvane
