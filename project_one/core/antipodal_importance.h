// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/importance_sum.h"
#include "common/core/receiver_settings.h"

#include <cstdint>

namespace trelvane {

// An importance-sampled error probability of Project #1 with its send-again ratio.
struct AntipodalImportancePoint {
  ImportancePoint Error;
  double SendAgainRatio = 0;
  double SendAgainStandardError = 0;
};

// The error probability of a pulse of the antipodal receiver, +A and -A equally likely, estimated
// by importance sampling: (1/2) sum over both pulses of P(first decision wrong) +
// P(send-again zone) P(resent sample wrong), the value the exact run expectation gives for an
// equal mix. The decision value is N(level + MeanS, |StdS| / sqrt(SamplesPerPulse)) and the
// resent copy one sample N(level + MeanS, |StdS|); G1S <= 0 has no zone. Each probability is
// sampled on its own (EstimateProductSum) until the relative standard error reaches
// targetRelativeError or maxPulses would be passed. The send-again ratio is (1/2) sum of the zone
// probabilities. A = 0 has no errors (only the zone is sampled); StdS = 0 decides every pulse the
// same way, exactly, with no pulses.
AntipodalImportancePoint AntipodalImportanceSampling(const ReceiverSettings& settings,
                                                     double targetRelativeError = 0.10,
                                                     long long maxPulses = 100000,
                                                     std::uint64_t seed = 1);

}  // namespace trelvane
