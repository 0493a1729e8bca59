// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace trelvane {

// The regularized incomplete beta function I_x(a, b) = B(x; a, b) / B(a, b) for a, b > 0 and x in
// [0, 1]: the distribution function of a Beta(a, b) law, and P(at least a successes in a + b - 1
// trials) for whole a and b. Evaluated by its continued fraction, on the side of the mean where the
// fraction converges quickly, with ln B(a, b) kept accurate also for a or b of 1e12 and more, as
// pulse counts of rare errors are. x outside [0, 1] is clamped; a or b not positive, or NaN, gives
// NaN.
double RegularizedIncompleteBeta(double a, double b, double x);

// The x in [0, 1] with I_x(a, b) = probability: the probability-quantile of a Beta(a, b) law.
// Found by bisection of ln x, so that quantiles near 0 (1e-12 and below) keep their relative
// accuracy. probability 0 gives 0 and 1 gives 1; outside [0, 1] or NaN gives NaN.
double InverseRegularizedIncompleteBeta(double a, double b, double probability);

}  // namespace trelvane
