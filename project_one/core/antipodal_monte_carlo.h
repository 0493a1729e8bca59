// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/monte_carlo_point.h"
#include "common/core/receiver_settings.h"
#include "common/core/xoshiro256.h"

#include <cstdint>

namespace trelvane {

// Pulses are decided in batches of this many; a batch's resends are drawn after its pulses' noise.
inline constexpr int kAntipodalResendBatch = 256;

// Decides pulses firstPulse .. firstPulse + pulseCount - 1 as the Simulation
// page does, drawing only the samples a decision reads. For each batch of kAntipodalResendBatch
// pulses in order: every pulse draws its decision value v = NoisyDecisionValue(level,
// MeanS, StdS, SamplesPerPulse) (SamplesPerPulse deviates); v >= G1S decides +A, otherwise
// v <= -G1S decides -A, otherwise the pulse is sent again. Then each of the batch's resends, in
// pulse order, draws one fresh single sample r = level + (MeanS + StdS * z), decided +A when
// r >= 0 (0 included), else -A. With G1S <= 0 there is no send-again zone. Counts Pulses, Errors
// (decisions of the other level; none when A is 0, as both levels are then the same value) and
// SendAgainRequests. SamplesPerPulse must be >= 1.
MonteCarloCounts DecideAntipodalBlock(const ReceiverSettings& settings, Xoshiro256PlusPlus& engine,
                                      std::int64_t firstPulse, std::int64_t pulseCount);

// A curve point deciding `pulses` pulses with DecideAntipodalBlock; errorLimit and seed as in
// MonteCarloPoint.
MonteCarloPoint AntipodalMonteCarloPoint(const ReceiverSettings& settings, std::int64_t pulses,
                                         std::int64_t errorLimit, std::uint64_t seed);

}  // namespace trelvane
