// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/gaussian_tail.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace trelvane {

namespace {

// From here up ln Q(x) comes from the continued fraction below: Q(x) itself is still a normal
// double (Q(30) = 4.9e-198) and the fraction has converged to full precision long before.
constexpr double kLogTailFrom = 30.0;
constexpr int kFractionTerms = 40;

// Laplace's continued fraction of the Mills ratio, Q(x) / phi(x) = 1 / (x + 1/(x + 2/(x + ...))),
// evaluated from its 40th term back; for x >= 30 the truncation error is far below one ulp.
double MillsRatio(double x) {
  double tail = x;
  for (int n = kFractionTerms; n >= 1; --n) tail = x + n / tail;
  return 1.0 / tail;
}

// Acklam's rational approximation of Phi^-1(p), relative error below 1.2e-9: a start that two
// Halley steps on Q itself take to full precision.
double RoughInversePhi(double p) {
  constexpr std::array<double, 6> a{-3.969683028665376e+01, 2.209460984245205e+02,
                                    -2.759285104469687e+02, 1.383577518672690e+02,
                                    -3.066479806614716e+01, 2.506628277459239e+00};
  constexpr std::array<double, 5> b{-5.447609879822406e+01, 1.615858368580409e+02,
                                    -1.556989798598866e+02, 6.680131188771972e+01,
                                    -1.328068155288572e+01};
  constexpr std::array<double, 6> c{-7.784894002430293e-03, -3.223964580411365e-01,
                                    -2.400758277161838e+00, -2.549732539343734e+00,
                                    4.374664141464968e+00,  2.938163982698783e+00};
  constexpr std::array<double, 4> d{7.784695709041462e-03, 3.224671290700398e-01,
                                    2.445134137142996e+00, 3.754408661907416e+00};
  constexpr double kCentral = 0.02425;
  auto tail = [&](double q) {
    return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
           ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
  };
  if (p < kCentral) return tail(std::sqrt(-2.0 * std::log(p)));
  if (p > 1.0 - kCentral) return -tail(std::sqrt(-2.0 * std::log1p(-p)));
  const double q = p - 0.5;
  const double r = q * q;
  return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
         (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
}

}  // namespace

double InverseGaussianQ(double p) {
  if (!(p > 0.0 && p < 1.0)) return std::numeric_limits<double>::quiet_NaN();
  // Q(x) = p means Phi(-x) = p.
  double x = -RoughInversePhi(p);
  // Halley's steps on f(x) = Q(x) - p, f' = -phi(x), f'' = x phi(x): cubic convergence, so two
  // take the start's 1e-9 past the precision of Q itself.
  for (int step = 0; step < 2; ++step) {
    const double error = GaussianQ(x) - p;
    const double density = NormalDensity(x, 0.0, 1.0);
    x += error / (density - 0.5 * x * error);
  }
  return x;
}

double GaussianQ(double x) { return 0.5 * std::erfc(x / std::numbers::sqrt2); }

double GaussianPhi(double x) { return GaussianQ(-x); }

double LogGaussianQ(double x) {
  if (x < 0.0) return std::log1p(-GaussianQ(-x));
  if (x < kLogTailFrom) return std::log(GaussianQ(x));
  // ln Q = ln phi(x) + ln(Q / phi), with ln phi(x) = -x^2 / 2 - ln sqrt(2 pi).
  const double logSqrtTwoPi = 0.5 * std::log(2.0 * std::numbers::pi);
  return -0.5 * x * x - logSqrtTwoPi + std::log(MillsRatio(x));
}

double GaussianInterval(double low, double high) {
  if (!(low < high)) return 0.0;
  if (low >= 0.0) return GaussianQ(low) - GaussianQ(high);       // both in the upper tail
  if (high <= 0.0) return GaussianPhi(high) - GaussianPhi(low);  // both in the lower tail
  // Straddling 0: the result is at least the mass between 0 and the nearer end, no cancellation.
  return 1.0 - GaussianQ(high) - GaussianPhi(low);
}

double GaussianPeakDensity(double deviation) {
  return 1.0 / (std::abs(deviation) * std::sqrt(2.0 * std::numbers::pi));
}

double NormalDensity(double x, double mean, double deviation) {
  const double z = (x - mean) / deviation;
  return GaussianPeakDensity(deviation) * std::exp(-z * z / 2);
}

}  // namespace trelvane
