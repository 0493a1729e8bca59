#include "project_two/core/on_off_curves.h"

#include <optional>

#include "common/core/snr_curve.h"
#include "project_two/core/on_off_theory.h"

namespace trelvane {

std::vector<OnOffCurvePoint> OnOffCurve(const SimulationSettings& page, double p1,
                                        OnOffCurveRule rule, std::span<const double> snrDb) {
  std::vector<OnOffCurvePoint> curve;
  curve.reserve(snrDb.size());
  for (const double snr : snrDb) {
    OnOffCurvePoint point;
    point.SnrDb = snr;
    point.P1 = p1;
    point.Settings = page;
    point.Settings.StdS = DeviationAtSnr(page.PulseValue, snr);
    if (rule == OnOffCurveRule::MapAtEachSnr) {
      const std::optional<double> map = MapOnOffRunThreshold(point.Settings, p1);
      if (!map) continue;
      point.Settings.G1S = *map;
    }
    point.ExpectedError = ExpectedOnOffErrorProbability(point.Settings, p1);
    curve.push_back(point);
  }
  return curve;
}

OnOffMonteCarloSettings MonteCarloSettingsOf(const OnOffCurvePoint& point) {
  const SimulationSettings& settings = point.Settings;
  OnOffMonteCarloSettings receiver;
  receiver.PulseValue = settings.PulseValue;
  receiver.P1S = point.P1;
  receiver.MeanS = settings.MeanS;
  receiver.StdS = settings.StdS;
  receiver.G1S = settings.G1S;
  receiver.SamplesPerPulse = settings.SamplesPerPulse;
  return receiver;
}

}  // namespace trelvane
