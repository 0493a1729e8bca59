// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_one/core/antipodal_monte_carlo.h"

#include "common/core/ziggurat_normal.h"

#include <algorithm>
#include <array>

namespace trelvane {
namespace {

constexpr ZigguratNormal kStandardNormal;

// The loop of DecideAntipodalBlock, with one sample per pulse known at compile time for the
// common case. Decisions are counted without branches: the outcome of a comparison with noise is
// as good as random, and a branch on it would be mispredicted half the time; the resends, taken
// out of the loop, keep that loop free of such a branch too.
template <bool kOneSample>
MonteCarloCounts DecideBlock(const ReceiverSettings& settings, Xoshiro256PlusPlus& engineRef,
                             std::int64_t firstPulse, std::int64_t pulseCount) {
  // A local copy keeps the generator's state in registers through the loop.
  Xoshiro256PlusPlus engine = engineRef;
  const double plusLevel = settings.PulseValue;
  const double minusLevel = -settings.PulseValue;
  const double mean = settings.MeanS;
  const double deviation = settings.StdS;
  const double g = settings.G1S;
  const int samples = kOneSample ? 1 : settings.SamplesPerPulse;
  // Batches hold an even number of pulses, so pulse firstPulse + batchFirst + j has the parity of
  // j + odd.
  const int odd = static_cast<int>(firstPulse & 1);
  std::int64_t wrong = 0;
  std::int64_t resends = 0;
  std::array<int, kAntipodalResendBatch> resent;
  for (std::int64_t batchFirst = 0; batchFirst < pulseCount; batchFirst += kAntipodalResendBatch) {
    const int size =
        static_cast<int>(std::min<std::int64_t>(kAntipodalResendBatch, pulseCount - batchFirst));
    int zoneCount = 0;
    int batchWrong = 0;
    for (int j = 0; j < size; ++j) {
      const bool sentPlus = ((j + odd) & 1) == 0;
      const double level = sentPlus ? plusLevel : minusLevel;
      const double v = NoisyDecisionValue(level, mean, deviation, samples, kStandardNormal, engine);
      // Bitwise, not logical, operators: short-circuiting would bring the branch back.
      const int plus = static_cast<int>(v >= g);
      const int decided = plus | static_cast<int>(v <= -g);
      batchWrong += decided & (plus ^ static_cast<int>(sentPlus));
      resent[static_cast<std::size_t>(zoneCount)] = j;
      zoneCount += decided ^ 1;
    }
    for (int r = 0; r < zoneCount; ++r) {
      const bool sentPlus = ((resent[static_cast<std::size_t>(r)] + odd) & 1) == 0;
      const double level = sentPlus ? plusLevel : minusLevel;
      const double again = level + (mean + deviation * kStandardNormal(engine));
      batchWrong += static_cast<int>((again >= 0) != sentPlus);
    }
    wrong += batchWrong;
    resends += zoneCount;
  }
  engineRef = engine;
  MonteCarloCounts counts;
  counts.Pulses = pulseCount;
  counts.Errors = settings.PulseValue != 0 ? wrong : 0;
  counts.SendAgainRequests = resends;
  return counts;
}

}  // namespace

MonteCarloCounts DecideAntipodalBlock(const ReceiverSettings& settings, Xoshiro256PlusPlus& engine,
                                      std::int64_t firstPulse, std::int64_t pulseCount) {
  return settings.SamplesPerPulse == 1
             ? DecideBlock<true>(settings, engine, firstPulse, pulseCount)
             : DecideBlock<false>(settings, engine, firstPulse, pulseCount);
}

MonteCarloPoint AntipodalMonteCarloPoint(const ReceiverSettings& settings, std::int64_t pulses,
                                         std::int64_t errorLimit, std::uint64_t seed) {
  MonteCarloPoint point;
  point.DecideBlock = [settings](Xoshiro256PlusPlus& engine, std::int64_t firstPulse,
                                 std::int64_t pulseCount) {
    return DecideAntipodalBlock(settings, engine, firstPulse, pulseCount);
  };
  point.Pulses = pulses;
  point.ErrorLimit = errorLimit;
  point.Seed = seed;
  return point;
}

}  // namespace trelvane
