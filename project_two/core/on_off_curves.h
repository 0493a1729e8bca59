#pragma once

#include <span>
#include <vector>

#include "common/core/decision_value.h"
#include "project_two/core/on_off_monte_carlo.h"

namespace trelvane {

// How the on-off receiver's threshold follows the SNR along a curve.
enum class OnOffCurveRule {
  FixedG1,       // the Simulation page's G1S at every SNR
  MapAtEachSnr,  // the MAP threshold for the prior at each SNR: MapOnOffRunThreshold
};

// One SNR of a Pe-against-SNR curve of Project #2: the run's settings there and its expected
// error probability.
struct OnOffCurvePoint {
  double SnrDb = 0;
  SimulationSettings Settings;  // the Simulation page's, with StdS and G1S of this SNR
  double P1 = 0;                // the prior of an on pulse
  double ExpectedError = 0;     // ExpectedOnOffErrorProbability(Settings, P1)
};

// The curve over snrDb for the Simulation page's settings `page` (PulseValue > 0, MeanS,
// SamplesPerPulse, G1S; its StdS is replaced) and prior p1 (the page's P1S): at each SNR StdS =
// DeviationAtSnr(PulseValue, snr), G1S by `rule`, and the expected error probability. An SNR
// where the rule gives no threshold (the MAP threshold for p1 of 0 or 1) is left out.
std::vector<OnOffCurvePoint> OnOffCurve(const SimulationSettings& page, double p1,
                                        OnOffCurveRule rule, std::span<const double> snrDb);

// The Monte-Carlo receiver of a curve point: the same settings and prior the expectation is for.
OnOffMonteCarloSettings MonteCarloSettingsOf(const OnOffCurvePoint& point);

}  // namespace trelvane
