// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/gaussian_tail_sampling.h"
#include "common/core/wilson_interval.h"

#include <cstdint>
#include <span>
#include <vector>

namespace trelvane {

// Weight times the product of the probabilities of independent events: one path to an error, such
// as "the first decision falls in the send-again zone, then the resent sample is wrong".
struct ProductTerm {
  double Weight = 0;
  std::vector<NormalEvent> Factors;
};

// One event's importance-sampled probability within a sum.
struct FactorEstimate {
  double Estimate = 0;
  double Variance = 0;  // of Estimate
  long long Pulses = 0;
};

// An importance-sampled point: the estimate, its standard error, the 95 % interval
// estimate +- 1.96 se (clamped to [0, 1]), the pulses drawn and whether the relative error target
// was reached within the pulse limit.
struct ImportancePoint {
  double Estimate = 0;
  double StandardError = 0;
  ConfidenceInterval Interval{0, 0};
  long long Pulses = 0;
  bool TargetMet = false;
};

struct ProductSumEstimate {
  ImportancePoint Point;
  std::vector<std::vector<FactorEstimate>> Factors;  // per term, per factor
};

// sum_t Weight_t prod_f P(event_tf), each event sampled on its own (NormalEventSampler), so that
// all estimates are independent: a product of independent unbiased estimates is unbiased, and its
// variance is exactly prod (mu^2 + sigma^2) - prod mu^2, estimated by putting in each factor's
// estimate and variance. Every sampled event first gets kLeastSampledPulses pulses; then each
// block of kSamplingBlock pulses goes to the event whose next pulse lowers the sum's variance most
// (its variance share over its pulse count, as in Neyman allocation), until the sum's relative
// standard error reaches the target or the next block would pass MaxPulses. A term of weight 0,
// or with an impossible deterministic factor, is 0 and not sampled; with nothing left to sample
// the sum is exact. A limit too low for every event's least pulses leaves the standard error
// +inf (the interval [0, 1]). Below some 1e-150 the variance underflows and the target counts as
// not met. The same seed gives the same draws and result, bit for bit.
ProductSumEstimate EstimateProductSum(std::span<const ProductTerm> terms,
                                      const SamplingTarget& target, std::uint64_t seed);

// The 95 % interval estimate +- 1.96 se, clamped to [0, 1].
ConfidenceInterval NormalInterval95(double estimate, double standardError);

}  // namespace trelvane
