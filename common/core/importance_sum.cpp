// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/importance_sum.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace trelvane {

namespace {

// A term's estimate and the variance of that estimate.
struct TermMoments {
  double Estimate = 0;
  double Variance = 0;
};

TermMoments MomentsOf(double weight, std::span<const NormalEventSampler> factors) {
  double mean = 1.0;
  double secondMoment = 1.0;
  for (const NormalEventSampler& factor : factors) {
    const double mu = factor.Estimate();
    mean *= mu;
    secondMoment *= mu * mu + factor.EstimateVariance();
  }
  return {weight * mean, weight * weight * std::max(0.0, secondMoment - mean * mean)};
}

// How much one more pulse of factor `index` lowers its term's variance, to first order:
// weight^2 sigma_i^2 / n_i times the other factors' second moments.
double VarianceSharePerPulse(double weight, std::span<const NormalEventSampler> factors,
                             std::size_t index) {
  double others = 1.0;
  for (std::size_t j = 0; j < factors.size(); ++j) {
    if (j == index) continue;
    const double mu = factors[j].Estimate();
    others *= mu * mu + factors[j].EstimateVariance();
  }
  const NormalEventSampler& factor = factors[index];
  return weight * weight * others * factor.EstimateVariance() /
         static_cast<double>(factor.Pulses());
}

// The sum over the active terms of their estimates and variances.
TermMoments SumOf(std::span<const ProductTerm> terms,
                  const std::vector<std::vector<NormalEventSampler>>& samplers,
                  const std::vector<bool>& active) {
  TermMoments sum;
  for (std::size_t t = 0; t < terms.size(); ++t) {
    if (!active[t]) continue;
    const TermMoments moments = MomentsOf(terms[t].Weight, samplers[t]);
    sum.Estimate += moments.Estimate;
    sum.Variance += moments.Variance;
  }
  return sum;
}

// Where a factor sits: term and factor index.
struct FactorIndex {
  std::size_t Term = 0;
  std::size_t Factor = 0;
};

}  // namespace

ConfidenceInterval NormalInterval95(double estimate, double standardError) {
  const double halfWidth = kWilsonZ95 * standardError;
  return {std::clamp(estimate - halfWidth, 0.0, 1.0), std::clamp(estimate + halfWidth, 0.0, 1.0)};
}

ProductSumEstimate EstimateProductSum(std::span<const ProductTerm> terms,
                                      const SamplingTarget& target, std::uint64_t seed) {
  Xoshiro256PlusPlus engine(Xoshiro256PlusPlus::StateFromSeed(seed));
  std::vector<std::vector<NormalEventSampler>> samplers(terms.size());
  std::vector<bool> active(terms.size());
  std::vector<FactorIndex> sampled;  // the random factors of the active terms
  for (std::size_t t = 0; t < terms.size(); ++t) {
    for (const NormalEvent& event : terms[t].Factors) samplers[t].emplace_back(event);
    active[t] = terms[t].Weight != 0.0 &&
                std::ranges::none_of(samplers[t], [](const NormalEventSampler& factor) {
                  return factor.Deterministic() && factor.Estimate() == 0.0;
                });
    for (std::size_t f = 0; active[t] && f < samplers[t].size(); ++f) {
      if (!samplers[t][f].Deterministic()) sampled.push_back({t, f});
    }
  }

  // Every random factor first gets its least pulses, in turn.
  long long pulses = 0;
  bool started = true;
  for (const FactorIndex& index : sampled) {
    NormalEventSampler& factor = samplers[index.Term][index.Factor];
    while (factor.Pulses() < kLeastSampledPulses && pulses + kSamplingBlock <= target.MaxPulses) {
      factor.Draw(kSamplingBlock, engine);
      pulses += kSamplingBlock;
    }
    started = started && factor.Pulses() >= kLeastSampledPulses;
  }

  bool met = sampled.empty();  // nothing random: the sum is exact
  while (started && !met) {
    const TermMoments sum = SumOf(terms, samplers, active);
    // A variance of 0 is one that underflowed (weights below 1e-154), not a known value.
    if (sum.Estimate > 0.0 && sum.Variance > 0.0 &&
        std::sqrt(sum.Variance) <= target.RelativeError * sum.Estimate) {
      met = true;
      break;
    }
    if (pulses + kSamplingBlock > target.MaxPulses) break;
    const FactorIndex* best = &sampled.front();
    double bestShare = -1.0;
    for (const FactorIndex& index : sampled) {
      const double share =
          VarianceSharePerPulse(terms[index.Term].Weight, samplers[index.Term], index.Factor);
      if (share > bestShare) {
        bestShare = share;
        best = &index;
      }
    }
    samplers[best->Term][best->Factor].Draw(kSamplingBlock, engine);
    pulses += kSamplingBlock;
  }

  ProductSumEstimate result;
  result.Factors.resize(terms.size());
  for (std::size_t t = 0; t < terms.size(); ++t) {
    for (const NormalEventSampler& factor : samplers[t]) {
      result.Factors[t].push_back({factor.Estimate(), factor.EstimateVariance(), factor.Pulses()});
    }
  }
  const TermMoments sum = SumOf(terms, samplers, active);
  result.Point.Estimate = sum.Estimate;
  // A factor that the pulse limit left without its least pulses has no known variance.
  result.Point.StandardError =
      started ? std::sqrt(sum.Variance) : std::numeric_limits<double>::infinity();
  result.Point.Interval = NormalInterval95(result.Point.Estimate, result.Point.StandardError);
  result.Point.Pulses = pulses;
  result.Point.TargetMet = met;
  return result;
}

}  // namespace trelvane
