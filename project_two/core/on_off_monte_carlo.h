#pragma once

#include <cstdint>

#include "common/core/monte_carlo_point.h"
#include "common/core/xoshiro256.h"

namespace trelvane {

// The on-off receiver of the Simulation page, as one point of a Monte-Carlo curve.
struct OnOffMonteCarloSettings {
  double PulseValue = 5;  // A, the level of an on pulse (an off pulse is 0)
  double P1S = 0.5;       // P1, the probability that a pulse is on
  double MeanS = 0;       // m, the noise mean
  double StdS = 1.414;    // s, the noise deviation
  double G1S = 2.5;       // g: A from g up, else 0
  int SamplesPerPulse = 1;
};

// Decides pulses firstPulse .. firstPulse + pulseCount - 1 as the Simulation page does, drawing
// only the samples a decision reads. For each pulse in order: one engine output u, the pulse being
// on when its top 53 bits, as a fraction of 2^53, are below P1S (so with probability P1S rounded up
// to a multiple of 2^-53: never for P1S <= 0, always for P1S >= 1); then its decision value
// v = NoisyDecisionValue(level, MeanS, StdS, SamplesPerPulse) (SamplesPerPulse deviates), decided
// A when v >= G1S (equality included), else 0. Counts Pulses, Errors (decisions of the other level;
// none when A is 0) and OnPulses. SamplesPerPulse must be >= 1.
MonteCarloCounts DecideOnOffBlock(const OnOffMonteCarloSettings& settings,
                                  Xoshiro256PlusPlus& engine, std::int64_t firstPulse,
                                  std::int64_t pulseCount);

// A curve point deciding `pulses` pulses with DecideOnOffBlock; errorLimit and seed as in
// MonteCarloPoint.
MonteCarloPoint OnOffMonteCarloPoint(const OnOffMonteCarloSettings& settings, std::int64_t pulses,
                                     std::int64_t errorLimit, std::uint64_t seed);

}  // namespace trelvane
