#pragma once

#include <optional>
#include <span>
#include <vector>

#include "common/core/decision_value.h"
#include "project_one/core/antipodal_monte_carlo.h"
#include "project_one/core/antipodal_theory.h"

namespace trelvane {

// How the antipodal receiver's threshold follows the SNR along a curve.
enum class AntipodalCurveRule {
  // G1 a fixed fraction of the amplitude: the Simulation page's G1S / A, times A (which the curve
  // keeps), so G1S itself at every SNR.
  FixedFraction,
  // The best G1 at each SNR: BestAntipodalRunThreshold.
  BestAtEachSnr,
};

// One SNR of a Pe-against-SNR curve of Project #1: the run's settings there and what a run of
// the curve's pulse count is expected to give.
struct AntipodalCurvePoint {
  double SnrDb = 0;
  SimulationSettings Settings;  // the Simulation page's, with StdS and G1S of this SNR
  AntipodalRunExpectation Expected;
};

// The curve over snrDb for the Simulation page's settings `page` (PulseValue > 0, MeanS,
// SamplesPerPulse, G1S; its StdS is replaced): at each SNR StdS = DeviationAtSnr(PulseValue,
// snr), G1S by `rule`, and the expectation of a run of pulsesPerPoint pulses,
// ExpectedAntipodalRun, the one the Theory page sets a "Simulate" run against. An SNR where the
// rule gives no threshold is left out (with PulseValue > 0 the best G1 always exists).
std::vector<AntipodalCurvePoint> AntipodalCurve(const SimulationSettings& page,
                                                AntipodalCurveRule rule,
                                                std::span<const double> snrDb, int pulsesPerPoint);

// The Monte-Carlo receiver of a curve point: the same settings the expectation is for.
AntipodalMonteCarloSettings MonteCarloSettingsOf(const AntipodalCurvePoint& point);

}  // namespace trelvane
