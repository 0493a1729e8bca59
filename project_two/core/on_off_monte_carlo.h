// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/monte_carlo_point.h"
#include "common/core/receiver_settings.h"
#include "common/core/xoshiro256.h"

#include <cstdint>

namespace trelvane {

// Decides pulses firstPulse .. firstPulse + pulseCount - 1 as the Simulation page does, drawing
// only the samples a decision reads. For each pulse in order: one engine output u, the pulse being
// on when its top 53 bits, as a fraction of 2^53, are below P1S (so with probability P1S rounded up
// to a multiple of 2^-53: never for P1S <= 0, always for P1S >= 1); then its decision value
// v = NoisyDecisionValue(level, MeanS, StdS, SamplesPerPulse) (SamplesPerPulse deviates), decided
// A when v >= G1S (equality included), else 0. Counts Pulses, Errors (decisions of the other level;
// none when A is 0) and OnPulses. SamplesPerPulse must be >= 1.
MonteCarloCounts DecideOnOffBlock(const ReceiverSettings& settings, Xoshiro256PlusPlus& engine,
                                  std::int64_t firstPulse, std::int64_t pulseCount);

// A curve point deciding `pulses` pulses with DecideOnOffBlock; errorLimit and seed as in
// MonteCarloPoint.
MonteCarloPoint OnOffMonteCarloPoint(const ReceiverSettings& settings, std::int64_t pulses,
                                     std::int64_t errorLimit, std::uint64_t seed);

}  // namespace trelvane
