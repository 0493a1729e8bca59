// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/decision_value.h"
#include "common/core/xoshiro256.h"

#include <array>
#include <limits>

namespace trelvane {

// An event of a normal decision value: Low <= v <= High, either end possibly infinite. For a
// positive deviation the ends have probability 0, so it does not matter whether they count; for a
// deviation of 0 both count.
struct NormalEvent {
  DecisionValueLaw Law;
  double Low = -std::numeric_limits<double>::infinity();
  double High = std::numeric_limits<double>::infinity();
};

// The shift c, in units of the law's deviation, of the sampling law N(centre + c dev, dev^2) that
// gives the importance-sampled estimate of the event's probability its lowest variance. For a
// standard normal Z, an event A (standardised) and draws from N(c, 1), each hit is weighted by
// f / g = exp(c^2 / 2 - c z), and the second moment of the weighted indicator is
// M(c) = exp(c^2) P(Z in A + c). ln M is convex in c (c^2 / 2 plus the logarithm of a Laplace
// transform), so its minimum is found by golden sections. For a far tail z >= a this gives
// 2c = phi(a + c) / Q(a + c), that is c close to a + 1 / (2a): a little past the threshold. The
// common rule of thumb c = a + 1 / (2a) is near it, but the exact minimum also serves events near
// the centre and finite intervals (the send-again zone), where that rule overshoots. An event of
// probability 0 or 1, and a deviation of 0, give 0.
double MinimumVarianceShift(const NormalEvent& event);

// Importance-sampled draws of one event. An event that does not hold the law's centre is sampled
// directly: each pulse draws a decision value from the law shifted by its minimum-variance shift
// and adds its weight f / g when the value falls in the event; the mean weight is an unbiased
// estimate of the event's probability. An event that holds the centre is likely, and its rare
// misses carry all of the estimate's variance, which a few hundred draws would not see; it is
// taken as 1 minus its complement instead, the tail below it and the tail above it, each sampled
// the same way (the pulses shared between them). With a deviation of 0 the event is certain or
// impossible, no pulses are drawn and Estimate() is exactly 1 or 0.
class NormalEventSampler {
 public:
  explicit NormalEventSampler(const NormalEvent& event);

  // Draws `pulses` more decision values from `engine`: one normal deviate each.
  void Draw(long long pulses, Xoshiro256PlusPlus& engine);

  bool Deterministic() const { return partCount_ == 0; }
  double Estimate() const;
  // The estimated variance of Estimate(): each part's weights' sample variance over its pulse
  // count, summed; 0 for a deterministic event, +inf before each part has two pulses. A part not
  // hit yet has no sample variance to go by; it counts with a bound instead, its largest possible
  // weight squared times ZeroErrorUpperBound95 of its pulses (the most its hit probability is
  // likely to be), over its pulses, so that an event that has not shown up is not taken as known.
  double EstimateVariance() const;
  long long Pulses() const;

 private:
  // Weighted draws of one standardised event [Low, High] shifted by Shift deviations.
  struct Part {
    double Low = 0;
    double High = 0;
    double Shift = 0;
    long long Pulses = 0;
    long long Hits = 0;
    double WeightSum = 0;
    double SquaredWeightSum = 0;
  };

  std::array<Part, 2> parts_{};
  int partCount_ = 0;
  double base_ = 0;  // Estimate() = base_ + sign_ * (sum of the parts' mean weights)
  double sign_ = 1;
};

// When an estimate is good enough, and how much it may cost.
struct SamplingTarget {
  double RelativeError = 0.10;  // standard error over estimate
  long long MaxPulses = 100000;
};

// Pulses are drawn in blocks of this many, and each estimate rests on at least this many before it
// may stop: the standard error of a few dozen weights is itself too uncertain to stop on.
inline constexpr long long kSamplingBlock = 100;
inline constexpr long long kLeastSampledPulses = 200;

// An importance-sampled probability.
struct SampledProbability {
  double Estimate = 0;
  double StandardError = 0;
  long long Pulses = 0;
  bool TargetMet = false;
};

// The probability of `event` by a NormalEventSampler drawing from `engine` in blocks until the
// relative standard error reaches the target (after at least kLeastSampledPulses pulses) or the
// next block would pass MaxPulses. A deterministic event is exact at once, with no pulses; a
// limit below two pulses leaves the standard error +inf.
SampledProbability EstimateNormalEvent(const NormalEvent& event, const SamplingTarget& target,
                                       Xoshiro256PlusPlus& engine);

}  // namespace trelvane
