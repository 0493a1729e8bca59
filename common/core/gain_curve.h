// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/curve_plan.h"
#include "common/core/receiver.h"
#include "common/core/receiver_settings.h"

#include <vector>

namespace trelvane {

// The most samples a point of the Samples/Pulse curve averages.
inline constexpr int kMaxGainSamples = 50;

// The values of L the Samples/Pulse curve simulates: 1 to kMaxGainSamples, every one up to 6 and
// then about evenly spaced on a logarithmic scale (1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30,
// 40, 50), so that a curve of the default pulses per point decides some 230 samples per pulse of
// the 1275 that every L would take, with no gap where the curve bends most.
std::vector<int> GainCurveSamples();

// Pe against Samples/Pulse for the Simulation page's settings `page` (its SamplesPerPulse and
// StdS are replaced): at each L of options.SamplesPerPulse, the receiver's own curve plan at the
// one SNR options.FixedSnrDb with settings.SamplesPerPulse = L, so the exact values, the
// threshold by the options' rule and the Monte-Carlo point (seed 0) are exactly those of a
// Pe-against-SNR curve drawn with L samples per pulse. The averaged decision value has deviation
// s / sqrt(L), so where the receiver decides on that value alone the exact Pe at L is the
// single-sample Pe at SNR + 10 log10(L) dB. A point's pulses are taken L samples long or longer:
// the Monte-Carlo point draws the L samples it averages and nothing else of a pulse matters. An L
// where the rule gives no threshold is left out (LeftOut). Precondition: every L >= 1.
CurvePlan PlanGainCurve(const Receiver& receiver, const ReceiverSettings& page,
                        const CurveOptions& options);

}  // namespace trelvane
