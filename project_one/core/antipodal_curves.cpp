#include "project_one/core/antipodal_curves.h"

#include "common/core/snr_curve.h"

namespace trelvane {

std::vector<AntipodalCurvePoint> AntipodalCurve(const SimulationSettings& page,
                                                AntipodalCurveRule rule,
                                                std::span<const double> snrDb, int pulsesPerPoint) {
  std::vector<AntipodalCurvePoint> curve;
  curve.reserve(snrDb.size());
  for (const double snr : snrDb) {
    AntipodalCurvePoint point;
    point.SnrDb = snr;
    point.Settings = page;
    point.Settings.StdS = DeviationAtSnr(page.PulseValue, snr);
    if (rule == AntipodalCurveRule::BestAtEachSnr) {
      const std::optional<double> best = BestAntipodalRunThreshold(point.Settings);
      if (!best) continue;
      point.Settings.G1S = *best;
    }
    point.Expected = ExpectedAntipodalRun(point.Settings, pulsesPerPoint);
    curve.push_back(point);
  }
  return curve;
}

AntipodalMonteCarloSettings MonteCarloSettingsOf(const AntipodalCurvePoint& point) {
  const SimulationSettings& settings = point.Settings;
  AntipodalMonteCarloSettings receiver;
  receiver.PulseValue = settings.PulseValue;
  receiver.MeanS = settings.MeanS;
  receiver.StdS = settings.StdS;
  receiver.G1S = settings.G1S;
  receiver.SamplesPerPulse = settings.SamplesPerPulse;
  return receiver;
}

}  // namespace trelvane
