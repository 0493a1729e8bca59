// The Project #1 window's "Curves" page: Pe and the send-again ratio of the antipodal receiver
// against SNR.
#include "project_one/core/antipodal_curves.h"
#include "project_one/core/antipodal_monte_carlo.h"
#include "project_one/main_unit.h"

using namespace trelvane;

// Turns the window's settings and the chosen options into one plan. Each point AntipodalCurve
// returns adds one entry to every list, so an index means the same SNR in all of them, and its
// simulation runs with the settings its exact ratios were computed for.
CurvePlan TForm1::PlanCurve(const CurveOptions& options) {
  const SimulationSettings page{PulseValue, MeanS, StdS, G1S, SamplesPerPulse};
  const AntipodalCurveRule rule = options.Rule == CurveThresholdRule::Best
                                      ? AntipodalCurveRule::BestAtEachSnr
                                      : AntipodalCurveRule::FixedFraction;
  const std::vector<AntipodalCurvePoint> curve =
      AntipodalCurve(page, rule, options.SnrDb, options.PulsesPerPoint);
  CurvePlan plan;
  for (const AntipodalCurvePoint& point : curve) {
    plan.SnrDb.push_back(point.SnrDb);
    plan.Thresholds.push_back(point.Settings.G1S);
    plan.ExactError.push_back(point.Expected.ErrorRatio);
    plan.ExactSendAgain.push_back(point.Expected.SendAgainRatio);
    plan.Points.push_back(AntipodalMonteCarloPoint(MonteCarloSettingsOf(point),
                                                   options.PulsesPerPoint, options.ErrorLimit, 0));
  }
  // Requested SNRs without a point: 10 requested and 8 returned give 2.
  plan.LeftOut = options.SnrDb.size() - curve.size();
  return plan;
}
