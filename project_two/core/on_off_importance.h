// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/importance_sum.h"
#include "common/core/receiver_settings.h"

#include <cstdint>

namespace trelvane {

// The error probability of a pulse of the on-off receiver, on (A) with probability P1S, estimated
// by importance sampling stratified by the pulse: P1S P(v_A < G1S) + (1 - P1S) P(v_0 >= G1S),
// the value ExpectedOnOffErrorProbability gives, each conditional error sampled with its own
// shift and weighed by its prior (a prior of 0 leaves its pulse out). v of a pulse of value s is
// N(s + MeanS, |StdS| / sqrt(SamplesPerPulse)). Sampling stops when the relative standard error
// reaches targetRelativeError or maxPulses would be passed. A = 0 has no errors; StdS = 0 decides
// each pulse the same way, exactly, with no pulses.
ImportancePoint OnOffImportanceSampling(const ReceiverSettings& settings,
                                        double targetRelativeError = 0.10,
                                        long long maxPulses = 100000, std::uint64_t seed = 1);

}  // namespace trelvane
