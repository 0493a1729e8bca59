// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/gaussian_tail_sampling.h"

#include "common/core/gaussian_tail.h"
#include "common/core/rare_event_intervals.h"
#include "common/core/ziggurat_normal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace trelvane {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double LogQ(double x) {
  if (x == kInfinity) return -kInfinity;
  return LogGaussianQ(x);
}

// ln P(low <= Z <= high) for a standard normal Z, finite far out in either tail where the
// probability itself underflows. Precondition: low < high.
double LogStandardInterval(double low, double high) {
  if (high <= 0.0) return LogStandardInterval(-high, -low);  // the mirror image
  if (low >= 0.0) {
    const double logNear = LogQ(low);
    return logNear + std::log1p(-std::exp(LogQ(high) - logNear));
  }
  return std::log(GaussianInterval(low, high));
}

}  // namespace

double MinimumVarianceShift(const NormalEvent& event) {
  const double deviation = std::abs(event.Law.Deviation);
  if (!(deviation > 0.0) || !(event.Low < event.High)) return 0.0;
  const double low = (event.Low - event.Law.Centre) / deviation;
  const double high = (event.High - event.Law.Centre) / deviation;
  if (low == -kInfinity && high == kInfinity) return 0.0;
  // The minimum lies within [-reach, reach]: for a tail z >= a, d ln M / dc =
  // 2c - phi(a + c) / Q(a + c) is positive from c = |a| + 2 on (phi(x) / Q(x) < x + 1 / x), and
  // a finite interval, whose far part no longer draws the shift out, needs no more.
  const double reach = std::max(std::isfinite(low) ? std::abs(low) : 0.0,
                                std::isfinite(high) ? std::abs(high) : 0.0) +
                       2.0;
  const auto logSecondMoment = [&](double c) {
    return c * c + LogStandardInterval(low + c, high + c);
  };
  // Golden sections of [-reach, reach], narrowed to far below what the variance can tell apart.
  const double goldenFraction = (3.0 - std::sqrt(5.0)) / 2.0;
  double left = -reach;
  double right = reach;
  double inner = left + goldenFraction * (right - left);
  double outer = right - goldenFraction * (right - left);
  double innerValue = logSecondMoment(inner);
  double outerValue = logSecondMoment(outer);
  while (right - left > 1e-9 * reach) {
    if (innerValue <= outerValue) {
      right = outer;
      outer = inner;
      outerValue = innerValue;
      inner = left + goldenFraction * (right - left);
      innerValue = logSecondMoment(inner);
    } else {
      left = inner;
      inner = outer;
      innerValue = outerValue;
      outer = right - goldenFraction * (right - left);
      outerValue = logSecondMoment(outer);
    }
  }
  return 0.5 * (left + right);
}

NormalEventSampler::NormalEventSampler(const NormalEvent& event) {
  const double deviation = std::abs(event.Law.Deviation);
  if (!(deviation > 0.0)) {
    base_ = event.Low <= event.Law.Centre && event.Law.Centre <= event.High ? 1.0 : 0.0;
    return;
  }
  const double low = (event.Low - event.Law.Centre) / deviation;
  const double high = (event.High - event.Law.Centre) / deviation;
  const auto add = [&](double partLow, double partHigh) {
    const NormalEvent standard{{0.0, 1.0}, partLow, partHigh};
    parts_[static_cast<std::size_t>(partCount_++)] =
        Part{partLow, partHigh, MinimumVarianceShift(standard)};
  };
  if (!(low < high)) return;  // empty: impossible, as a deviation of 0 would be
  if (low > 0.0 || high < 0.0) {
    add(low, high);
    return;
  }
  base_ = 1.0;
  sign_ = -1.0;
  if (low > -kInfinity) add(-kInfinity, low);
  if (high < kInfinity) add(high, kInfinity);
}

void NormalEventSampler::Draw(long long pulses, Xoshiro256PlusPlus& engine) {
  static const ZigguratNormal normal;
  for (int p = 0; p < partCount_; ++p) {
    Part& part = parts_[static_cast<std::size_t>(p)];
    // The parts share the pulses, the first taking any odd one.
    const long long share = (pulses + partCount_ - 1 - p) / partCount_;
    // The weight of a hit z is f(z) / g(z) = exp(c^2 / 2 - c z), with c the shift.
    const double halfShiftSquared = 0.5 * part.Shift * part.Shift;
    for (long long i = 0; i < share; ++i) {
      const double z = part.Shift + normal(engine);
      if (part.Low <= z && z <= part.High) {
        const double weight = std::exp(halfShiftSquared - part.Shift * z);
        ++part.Hits;
        part.WeightSum += weight;
        part.SquaredWeightSum += weight * weight;
      }
    }
    part.Pulses += share;
  }
}

double NormalEventSampler::Estimate() const {
  double sum = 0;
  for (int p = 0; p < partCount_; ++p) {
    const Part& part = parts_[static_cast<std::size_t>(p)];
    if (part.Pulses > 0) sum += part.WeightSum / static_cast<double>(part.Pulses);
  }
  return std::clamp(base_ + sign_ * sum, 0.0, 1.0);
}

double NormalEventSampler::EstimateVariance() const {
  double variance = 0;
  for (int p = 0; p < partCount_; ++p) {
    const Part& part = parts_[static_cast<std::size_t>(p)];
    if (part.Pulses < 2) return kInfinity;
    const auto n = static_cast<double>(part.Pulses);
    if (part.Hits == 0) {
      // exp(c^2 / 2 - c z) is largest at the event's end nearest the unshifted centre.
      const double nearest = part.Shift > 0.0 ? part.Low : part.High;
      const double logLargestWeight =
          part.Shift == 0.0 ? 0.0 : 0.5 * part.Shift * part.Shift - part.Shift * nearest;
      variance += std::exp(2.0 * logLargestWeight) * ZeroErrorUpperBound95(part.Pulses) / n;
      continue;
    }
    const double mean = part.WeightSum / n;
    // The misses are weights of 0: they add nothing to either sum but count in n.
    variance += std::max(0.0, (part.SquaredWeightSum - n * mean * mean) / (n - 1.0)) / n;
  }
  return variance;
}

long long NormalEventSampler::Pulses() const {
  long long pulses = 0;
  for (int p = 0; p < partCount_; ++p) pulses += parts_[static_cast<std::size_t>(p)].Pulses;
  return pulses;
}

SampledProbability EstimateNormalEvent(const NormalEvent& event, const SamplingTarget& target,
                                       Xoshiro256PlusPlus& engine) {
  NormalEventSampler sampler(event);
  SampledProbability result;
  if (sampler.Deterministic()) {
    result.Estimate = sampler.Estimate();
    result.TargetMet = true;
    return result;
  }
  while (sampler.Pulses() + kSamplingBlock <= target.MaxPulses) {
    sampler.Draw(kSamplingBlock, engine);
    const double estimate = sampler.Estimate();
    const double variance = sampler.EstimateVariance();
    // A variance of 0 is one that underflowed (weights below 1e-154), not a known value.
    if (sampler.Pulses() >= kLeastSampledPulses && estimate > 0.0 && variance > 0.0 &&
        std::sqrt(variance) <= target.RelativeError * estimate) {
      result.TargetMet = true;
      break;
    }
  }
  result.Estimate = sampler.Estimate();
  result.StandardError = std::sqrt(sampler.EstimateVariance());
  result.Pulses = sampler.Pulses();
  return result;
}

}  // namespace trelvane
