// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace trelvane {

// The standard normal upper tail Q(x) = P(Z > x) = erfc(x / sqrt 2) / 2. Its relative error is
// a few ulp near 0 and grows to about x^2 ulp deep in the tail, mostly from rounding x / sqrt 2
// (some 5e-14 at x = 24): the same as a one-ulp change of x itself causes there. Q(-inf) = 1,
// Q(+inf) = 0, NaN gives NaN.
double GaussianQ(double x);

// The inverse of the upper tail: the x with Q(x) = p, for 0 < p < 1 (Q^-1(0.001) = 3.0902...).
// Relative error a few ulp of Q over the whole range, tails included (Q^-1(1e-300) = 37.0471...).
// p outside (0, 1) or NaN gives NaN.
double InverseGaussianQ(double p);

// The standard normal distribution function Phi(x) = P(Z <= x) = 1 - Q(x), computed as Q(-x) so
// that the lower tail keeps its relative accuracy (1 - Q(x) would round Phi(-10) to 0).
double GaussianPhi(double x);

// ln Q(x), finite wherever Q(x) is positive in exact arithmetic, also past the point where the
// double Q(x) underflows to 0 (ln Q(60) = -1805.01...). For x below 0 it is ln(1 - Q(-x)),
// tending to 0 from below.
double LogGaussianQ(double x);

// P(low < Z < high) = Phi(high) - Phi(low) for a standard normal Z; 0 unless low < high. Taken as
// a difference of the two tails on the side where both are small, so that it keeps its relative
// accuracy when the interval lies far out in a tail.
double GaussianInterval(double low, double high);

// The peak of the normal density of deviation s, 1 / (|s| sqrt(2 pi)): the exact "Max Value".
// s = 0 gives +inf.
double GaussianPeakDensity(double deviation);

// The normal density of mean `mean` and deviation s at x: exp(-((x - mean) / s)^2 / 2) times the
// peak density. Precondition: s != 0.
double NormalDensity(double x, double mean, double deviation);

}  // namespace trelvane
