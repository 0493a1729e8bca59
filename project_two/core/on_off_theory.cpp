#include "project_two/core/on_off_theory.h"

#include <cmath>

#include "common/core/gaussian_tail.h"

namespace trelvane {

OnOffTheory ExactOnOff(double mean, double std, double g1, double p1, double p2) {
  OnOffTheory theory;
  theory.MaxDistrValue = GaussianPeakDensity(std);
  theory.PE0Error = GaussianQ(g1 / std);
  theory.PE1Error = GaussianPhi((g1 - mean) / std);
  theory.Pe = p2 * theory.PE0Error + p1 * theory.PE1Error;
  return theory;
}

std::optional<ThresholdPe> MapOnOffThreshold(double mean, double std, double p1, double p2) {
  if (!(mean > 0.0 && p1 > 0.0 && p2 > 0.0)) return std::nullopt;
  const double g1 = mean / 2.0 + std * std / mean * std::log(p2 / p1);
  return ThresholdPe{g1, ExactOnOff(mean, std, g1, p1, p2).Pe};
}

double ExpectedOnOffErrorRatio(const SimulationSettings& settings, PulseCounts counts) {
  const int pulseCount = counts.Ones + counts.Zeros;
  if (pulseCount <= 0 || settings.PulseValue == 0) return 0.0;
  const int samples = settings.SamplesPerPulse;
  const DecisionValueLaw on =
      DecisionValueOf(settings.PulseValue, settings.MeanS, settings.StdS, samples);
  const DecisionValueLaw off = DecisionValueOf(0.0, settings.MeanS, settings.StdS, samples);
  const double onWrong = ProbabilityBelow(on, settings.G1S);
  const double offWrong = ProbabilityAtLeast(off, settings.G1S);
  return (counts.Ones * onWrong + counts.Zeros * offWrong) / pulseCount;
}

}  // namespace trelvane
