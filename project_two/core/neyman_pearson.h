// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/receiver_settings.h"

#include <optional>

namespace trelvane {

// The on-off receiver set the way radar sets it: not for the fewest errors but for a chosen
// false-alarm rate alpha, the probability that a 0 pulse is decided A (Neyman-Pearson).
struct NeymanPearsonPoint {
  double Threshold = 0;    // G with P(v0 >= G) = alpha: m + s_n Q^-1(alpha)
  double Detection = 0;    // P(vA >= G) = Q(Q^-1(alpha) - d')
  double Sensitivity = 0;  // d' = A / s_n, the pulses' distance in deviations of the value
  double RocArea = 0;      // the area under the ROC, Phi(d' / sqrt 2)
};

// The point of the receiver `settings` (PulseValue A, MeanS m, StdS s, SamplesPerPulse n: the
// decision value v is the mean of n samples, of deviation s_n = |s| / sqrt n) at false-alarm rate
// `falseAlarmRate`. None for a rate outside (0, 1) or not a number, or for noise of deviation 0.
std::optional<NeymanPearsonPoint> NeymanPearsonAt(const ReceiverSettings& settings,
                                                  double falseAlarmRate);

}  // namespace trelvane
