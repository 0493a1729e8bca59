// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/core/on_off_monte_carlo.h"

#include "common/core/ziggurat_normal.h"

namespace trelvane {
namespace {

constexpr ZigguratNormal kStandardNormal;

// The loop of DecideOnOffBlock, with one sample per pulse known at compile time for the common
// case. Decisions are counted without branches: they are as good as random.
template <bool kOneSample>
MonteCarloCounts DecideBlock(const ReceiverSettings& settings, Xoshiro256PlusPlus& engineRef,
                             std::int64_t pulseCount) {
  // A local copy keeps the generator's state in registers through the loop.
  Xoshiro256PlusPlus engine = engineRef;
  // u / 2^53 < P1 exactly when u < P1 * 2^53, a product by a power of two and so exact; u below
  // 2^53 converts to double exactly.
  const double onBelow = settings.P1S * 0x1p53;
  const double onLevel = settings.PulseValue;
  const double mean = settings.MeanS;
  const double deviation = settings.StdS;
  const double g = settings.G1S;
  const int samples = kOneSample ? 1 : settings.SamplesPerPulse;
  std::int64_t wrong = 0;
  std::int64_t ones = 0;
  for (std::int64_t p = 0; p < pulseCount; ++p) {
    const auto top53 = static_cast<std::int64_t>(engine() >> 11);
    const bool on = static_cast<double>(top53) < onBelow;
    const double v =
        NoisyDecisionValue(on ? onLevel : 0.0, mean, deviation, samples, kStandardNormal, engine);
    wrong += static_cast<std::int64_t>((v >= g) != on);
    ones += static_cast<std::int64_t>(on);
  }
  engineRef = engine;
  MonteCarloCounts counts;
  counts.Pulses = pulseCount;
  counts.Errors = settings.PulseValue != 0 ? wrong : 0;
  counts.OnPulses = ones;
  return counts;
}

}  // namespace

MonteCarloCounts DecideOnOffBlock(const ReceiverSettings& settings, Xoshiro256PlusPlus& engine,
                                  std::int64_t /*firstPulse*/, std::int64_t pulseCount) {
  // Pulses are independent of their place: firstPulse does not enter the decisions.
  return settings.SamplesPerPulse == 1 ? DecideBlock<true>(settings, engine, pulseCount)
                                       : DecideBlock<false>(settings, engine, pulseCount);
}

MonteCarloPoint OnOffMonteCarloPoint(const ReceiverSettings& settings, std::int64_t pulses,
                                     std::int64_t errorLimit, std::uint64_t seed) {
  MonteCarloPoint point;
  point.DecideBlock = [settings](Xoshiro256PlusPlus& engine, std::int64_t firstPulse,
                                 std::int64_t pulseCount) {
    return DecideOnOffBlock(settings, engine, firstPulse, pulseCount);
  };
  point.Pulses = pulses;
  point.ErrorLimit = errorLimit;
  point.Seed = seed;
  return point;
}

}  // namespace trelvane
