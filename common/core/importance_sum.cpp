#include "common/core/importance_sum.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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

bool Active(const ProductTerm& term) {
  if (term.Weight == 0.0) return false;
  return std::ranges::none_of(term.Factors, [](const NormalEvent& event) {
    const NormalEventSampler probe(event);
    return probe.Deterministic() && probe.Estimate() == 0.0;
  });
}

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
  for (std::size_t t = 0; t < terms.size(); ++t) {
    active[t] = Active(terms[t]);
    for (const NormalEvent& event : terms[t].Factors) {
      samplers[t].emplace_back(event);
    }
  }

  long long pulses = 0;
  double estimate = 0;
  double variance = 0;
  bool met = false;
  for (;;) {
    estimate = 0;
    variance = 0;
    // The factor that must be sampled first (too few pulses or no hit), else the best one.
    NormalEventSampler* next = nullptr;
    NormalEventSampler* best = nullptr;
    double bestShare = -1.0;
    for (std::size_t t = 0; t < terms.size(); ++t) {
      if (!active[t]) continue;
      std::vector<NormalEventSampler>& factors = samplers[t];
      for (std::size_t f = 0; f < factors.size(); ++f) {
        NormalEventSampler& factor = factors[f];
        if (factor.Deterministic()) continue;
        if (factor.Pulses() < kLeastSampledPulses || factor.Hits() == 0) {
          if (next == nullptr) next = &factor;
          continue;
        }
        const double share = VarianceSharePerPulse(terms[t].Weight, factors, f);
        if (share > bestShare) {
          bestShare = share;
          best = &factor;
        }
      }
      if (next != nullptr) continue;
      const TermMoments moments = MomentsOf(terms[t].Weight, factors);
      estimate += moments.Estimate;
      variance += moments.Variance;
    }
    if (next == nullptr) {
      if (best == nullptr) {  // nothing to sample: the sum is exact
        met = true;
        break;
      }
      if (estimate > 0.0 && std::sqrt(variance) <= target.RelativeError * estimate) {
        met = true;
        break;
      }
      next = best;
    }
    if (pulses + kSamplingBlock > target.MaxPulses) break;
    next->Draw(kSamplingBlock, engine);
    pulses += kSamplingBlock;
  }

  // The final sum over every active term, whether or not each factor reached its least pulses.
  ProductSumEstimate result;
  estimate = 0;
  variance = 0;
  result.Factors.resize(terms.size());
  for (std::size_t t = 0; t < terms.size(); ++t) {
    for (const NormalEventSampler& factor : samplers[t]) {
      const double factorVariance =
          factor.Pulses() >= 2 || factor.Deterministic() ? factor.EstimateVariance() : 0.0;
      result.Factors[t].push_back({factor.Estimate(), factorVariance, factor.Pulses()});
    }
    if (!active[t]) continue;
    const TermMoments moments = MomentsOf(terms[t].Weight, samplers[t]);
    estimate += moments.Estimate;
    variance += std::isfinite(moments.Variance) ? moments.Variance : 0.0;
  }
  result.Point.Estimate = estimate;
  result.Point.StandardError = std::sqrt(variance);
  result.Point.Interval = NormalInterval95(estimate, result.Point.StandardError);
  result.Point.Pulses = pulses;
  result.Point.TargetMet = met;
  return result;
}

}  // namespace trelvane
