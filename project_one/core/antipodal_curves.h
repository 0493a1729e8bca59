// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/curve_plan.h"
#include "common/core/receiver_settings.h"
#include "project_one/core/antipodal_theory.h"

#include <optional>
#include <span>
#include <vector>

namespace trelvane {

// One SNR of a Pe-against-SNR curve of Project #1: the run's settings there and what a run of
// the curve's pulse count is expected to give.
struct AntipodalCurvePoint {
  double SnrDb = 0;
  ReceiverSettings Settings;  // the Simulation page's, with StdS and G1S of this SNR
  AntipodalRunExpectation Expected;
};

// The curve over snrDb for the Simulation page's settings `page` (PulseValue > 0, MeanS,
// SamplesPerPulse, G1S; its StdS is replaced): at each SNR StdS = DeviationAtSnr(PulseValue,
// snr), G1S by `rule` (Fixed: G1S itself, the fraction G1S / A of the amplitude the curve keeps;
// Best: BestAntipodalRunThreshold), and the expectation of a run of pulsesPerPoint pulses,
// ExpectedAntipodalRun, the one the Theory page sets a "Simulate" run against. An SNR where the
// rule gives no threshold is left out (with PulseValue > 0 the best G1 always exists).
std::vector<AntipodalCurvePoint> AntipodalCurve(const ReceiverSettings& page,
                                                CurveThresholdRule rule,
                                                std::span<const double> snrDb, int pulsesPerPoint);

}  // namespace trelvane
