#include "common/core/gaussian_tail.h"

#include <cmath>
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

}  // namespace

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
