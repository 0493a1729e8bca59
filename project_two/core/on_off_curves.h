// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/curve_plan.h"
#include "common/core/receiver_settings.h"

#include <span>
#include <vector>

namespace trelvane {

// One SNR of a Pe-against-SNR curve of Project #2: the run's settings there and its expected
// error probability.
struct OnOffCurvePoint {
  double SnrDb = 0;
  ReceiverSettings Settings;  // the Simulation page's, with StdS and G1S of this SNR
  double ExpectedError = 0;   // ExpectedOnOffErrorProbability(Settings)
};

// The curve over snrDb for the Simulation page's settings `page` (PulseValue > 0, MeanS,
// SamplesPerPulse, G1S and the prior P1S; its StdS is replaced): at each SNR StdS =
// DeviationAtSnr(PulseValue, snr), G1S by `rule` (Fixed: G1S itself; Best: the MAP threshold for
// the prior there, MapOnOffRunThreshold), and the expected error probability. An SNR where the
// rule gives no threshold (the MAP threshold for a prior of 0 or 1) is left out.
std::vector<OnOffCurvePoint> OnOffCurve(const ReceiverSettings& page, CurveThresholdRule rule,
                                        std::span<const double> snrDb);

}  // namespace trelvane
