#include "project_one/core/antipodal_receiver.h"

#include "project_one/core/antipodal_analysis.h"
#include "project_one/core/antipodal_curves.h"
#include "project_one/core/antipodal_detection.h"
#include "project_one/core/antipodal_monte_carlo.h"
#include "project_one/core/antipodal_signals.h"
#include "project_one/core/antipodal_theory.h"

#include <memory>

namespace trelvane {

SystemTheory AntipodalReceiver::Theory(const SystemPoint& point) const {
  // The grid's densities are large: on the heap, not on the user-interface thread's stack.
  const auto grid = std::make_unique<AntipodalAnalysis>();
  AnalyseAntipodal(point.Mean, point.Std, point.G1, *grid);
  const AntipodalTheory exact = ExactAntipodal(point.Mean, point.Std, point.G1);
  SystemTheory theory;
  theory.GridSweep = SweepAntipodal(point.Mean, point.Std);
  theory.GridBest = LowestOfSweep(theory.GridSweep.Values, theory.GridSweep.Thresholds);
  theory.ExactBest = BestAntipodalThreshold(point.Mean, point.Std);
  const std::optional<ThresholdPe>& best = theory.ExactBest;
  theory.Rows = {
      {grid->MaxDistrValue, exact.MaxDistrValue},
      {grid->OverlapArea, exact.OverlapArea},
      {grid->PQError, exact.PQError},
      {grid->PAError, exact.PAError},
      {grid->PKError, exact.PKError},
      {grid->Pe, exact.Pe},
      {theory.GridBest.Threshold, best ? std::optional(best->Threshold) : std::nullopt},
      {theory.GridBest.Pe, best ? std::optional(best->Pe) : std::nullopt},
  };
  theory.ExactPe =
      SweepThresholds(kAntipodalSweepFirstStep, kAntipodalSweepLastStep, [&](double threshold) {
        return ExactAntipodal(point.Mean, point.Std, threshold).Pe;
      }).Values;
  return theory;
}

RunOutcome AntipodalReceiver::Generate(const ReceiverSettings& settings, TrainShape train,
                                       TrainArrays arrays, DrawnTrain* drawing) const {
  if (drawing != nullptr) {
    CreateAntipodalSignals(settings, train, arrays, *drawing);
  } else {
    CreateAntipodalSignals(settings, train, arrays);
  }
  return {};
}

SignalRange AntipodalReceiver::SignalChartRange(const ReceiverSettings& settings) const {
  const double top = settings.PulseValue + 1.0;
  return {-top, top};
}

RunOutcome AntipodalReceiver::Simulate(const ReceiverSettings& settings, TrainShape train,
                                       TrainArrays arrays, DecisionArrays decisions,
                                       const ProgressCallback& progress) const {
  const AntipodalOutcome outcome = SimulateAntipodal(settings, train, arrays, decisions, progress);
  RunOutcome run;
  run.Result = outcome.Result;
  run.SendAgainRequests = outcome.SendAgainRequests;
  return run;
}

RunExpectation AntipodalReceiver::Expect(const ReceiverSettings& settings,
                                         const RunOutcome& outcome) const {
  const AntipodalRunExpectation expected =
      ExpectedAntipodalRun(settings, outcome.Result.PulseCount);
  return {.ErrorRatio = expected.ErrorRatio, .SendAgainRatio = expected.SendAgainRatio};
}

CurvePlan AntipodalReceiver::PlanCurve(const ReceiverSettings& page,
                                       const CurveOptions& options) const {
  CurvePlan plan = EmptyCurvePlan(options);
  for (const AntipodalCurvePoint& point :
       AntipodalCurve(page, options.Rule, options.SnrDb, options.PulsesPerPoint)) {
    plan.Add(point.SnrDb, point.Settings.G1S, point.Expected.ErrorRatio,
             MonteCarloPointAt(point.Settings, options.PulsesPerPoint, options.ErrorLimit, 0));
    plan.ExactSendAgain.push_back(point.Expected.SendAgainRatio);
  }
  plan.LeftOut = options.SnrDb.size() - plan.SnrDb.size();
  return plan;
}

MonteCarloPoint AntipodalReceiver::MonteCarloPointAt(const ReceiverSettings& settings,
                                                     std::int64_t pulses, std::int64_t errorLimit,
                                                     std::uint64_t seed) const {
  return AntipodalMonteCarloPoint(settings, pulses, errorLimit, seed);
}

}  // namespace trelvane
