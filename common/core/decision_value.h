// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace trelvane {

// The law of a pulse's decision value v in a run: the mean of `samples` received samples, each
// signal + MeanS + StdS z with its own standard normal z, that is N(centre, deviation^2) with
// centre = signal + MeanS and deviation = |StdS| / sqrt(samples). With StdS = 0 every sample is
// exactly signal + MeanS and v is the one value the run computes from them (summed in order from
// 0, then divided by `samples`, which may differ from signal + MeanS in the last bit): then
// deviation is 0 and centre is that value.
struct DecisionValueLaw {
  double Centre = 0;
  double Deviation = 0;
};

// The law above for a pulse of value `signal` averaged over `samples` >= 1 samples.
DecisionValueLaw DecisionValueOf(double signal, double meanS, double stdS, int samples);

// P(v >= threshold) and P(v < threshold): they add up to 1; a deviation of 0 gives 0 or 1 by the
// comparison itself (equality counts as "at least").
double ProbabilityAtLeast(const DecisionValueLaw& law, double threshold);
double ProbabilityBelow(const DecisionValueLaw& law, double threshold);

// P(v <= threshold), equality included.
double ProbabilityAtMost(const DecisionValueLaw& law, double threshold);

// P(low < v < high), both ends excluded; 0 unless low < high.
double ProbabilityStrictlyBetween(const DecisionValueLaw& law, double low, double high);

}  // namespace trelvane
