// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/wilson_interval.h"

namespace trelvane {

// The one-sided 95 % upper bound of an error probability after `pulses` pulses without an error:
// the p at which no error in that many pulses has a chance of 5 %, (1 - p)^N = 0.05, so
// p = 1 - 0.05^(1 / N) (about 3 / N, the "rule of three"). No pulses give 1.
double ZeroErrorUpperBound95(long long pulses);

// The exact 95 % interval of an error probability measured by inverse sampling: pulses were drawn
// until the `errors`-th error, which came with pulse number `pulses`, so the pulse count, not the
// error count, is the random quantity (negative binomial). Each end excludes 2.5 %:
// low solves P(N <= pulses | low) = 0.025, that is I_low(k, n - k + 1) = 0.025, and high solves
// P(N >= pulses | high) = 0.025, that is I_high(k, n - k) = 0.975, I being the regularized
// incomplete beta function. pulses == errors gives high = 1. Precondition: 1 <= errors <= pulses.
ConfidenceInterval StoppedAtErrorsInterval95(long long errors, long long pulses);

// The relative standard error se / p of an estimate p; an estimate of 0 or less gives +inf, since
// no relative precision is known then.
double RelativeError(double estimate, double standardError);

// How many pulses a plain Monte-Carlo point needs for the relative error `relativeError` at
// probability p: its binomial variance p (1 - p) / N gives N = (1 - p) / (p r^2). p of 0 or less
// or r of 0 or less gives +inf, p of 1 or more gives 0.
double PlainPulsesForSamePrecision(double probability, double relativeError);

}  // namespace trelvane
