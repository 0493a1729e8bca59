// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/core/on_off_receiver.h"

#include "project_two/core/on_off_analysis.h"
#include "project_two/core/on_off_curves.h"
#include "project_two/core/on_off_detection.h"
#include "project_two/core/on_off_importance.h"
#include "project_two/core/on_off_monte_carlo.h"
#include "project_two/core/on_off_signals.h"
#include "project_two/core/on_off_theory.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace trelvane {

// Computes the grid and exact values for one System point, then the best thresholds and the Pe
// curves of both kinds.
SystemTheory OnOffReceiver::Theory(const SystemPoint& point) const {
  // The grid's densities are large: on the heap, not on the user-interface thread's stack.
  const auto grid = std::make_unique<OnOffAnalysis>();
  AnalyseOnOff(point.Mean, point.Std, point.G1, point.P1, point.P2, *grid);
  const OnOffTheory exact = ExactOnOff(point.Mean, point.Std, point.G1, point.P1, point.P2);
  SystemTheory theory;
  // Sweeps over thresholds and so ignores point.G1; only the analyses above depend on it.
  theory.GridSweep = SweepOnOff(point.Mean, point.Std, point.P1, point.P2);
  theory.GridBest = LowestOfSweep(theory.GridSweep.Values, theory.GridSweep.Thresholds);
  theory.ExactBest = MapOnOffThreshold(point.Mean, point.Std, point.P1, point.P2);
  const std::optional<ThresholdPe>& map = theory.ExactBest;
  // Row order matters, as rows carry no names: density maximum, the two error areas and Pe at G1,
  // then the best threshold and its Pe. The last two have no exact value when there is no MAP
  // threshold.
  theory.Rows = {
      {grid->MaxDistrValue, exact.MaxDistrValue},
      {grid->PE0Error, exact.PE0Error},
      {grid->PE1Error, exact.PE1Error},
      {grid->Pe, exact.Pe},
      {theory.GridBest.Threshold, map ? std::optional(map->Threshold) : std::nullopt},
      {theory.GridBest.Pe, map ? std::optional(map->Pe) : std::nullopt},
  };
  // The same steps as SweepOnOff's defaults, so element i belongs to GridSweep.Thresholds[i]; only
  // the values are kept.
  theory.ExactPe =
      SweepThresholds(kOnOffSweepFirstStep, kOnOffSweepLastStep, [&](double threshold) {
        return ExactOnOff(point.Mean, point.Std, threshold, point.P1, point.P2).Pe;
      }).Values;
  return theory;
}

RunOutcome OnOffReceiver::Generate(const ReceiverSettings& settings, TrainShape train,
                                   TrainArrays arrays, DrawnTrain* drawing) const {
  RunOutcome outcome;
  // Without a drawing the overload that takes no DrawnTrain is used. Result keeps its default,
  // since nothing is decided here.
  outcome.Counts = drawing != nullptr ? CreateOnOffSignals(settings, train, arrays, *drawing)
                                      : CreateOnOffSignals(settings, train, arrays);
  return outcome;
}

SignalRange OnOffReceiver::SignalChartRange(const ReceiverSettings& settings) const {
  // One unit of room below level 0 and above the pulse level: a PulseValue of 5 gives -1 to 6.
  return {-1, settings.PulseValue + 1.0};
}

RunOutcome OnOffReceiver::Simulate(const ReceiverSettings& settings, TrainShape train,
                                   TrainArrays arrays, DecisionArrays decisions,
                                   const ProgressCallback& progress) const {
  const double level = settings.PulseValue;
  std::optional<DecisionHistogram> histogram;
  // Edges without bins mean no histogram; the optional stays empty and the run gets a null
  // pointer.
  if (const HistogramEdges edges = HistogramEdgesFor(settings, 0, level); edges.Bins > 0) {
    histogram.emplace(edges, 0, level);
  }
  const OnOffOutcome outcome = SimulateOnOff(settings, train, arrays, decisions, progress,
                                             histogram ? &*histogram : nullptr);
  RunOutcome run;
  // Moved only after SimulateOnOff has returned, because the run counts into this object through a
  // pointer.
  run.Histogram = std::move(histogram);
  run.Result = outcome.Result;
  run.Counts = outcome.Counts;
  return run;
}

HistogramTheory OnOffReceiver::ExactHistogram(const ReceiverSettings& settings) const {
  const int samples = settings.SamplesPerPulse;
  // The share the generation really draws: a pulse is A when RandomInt(DrawRange(P1S)) < 100.
  const double ones =
      settings.P1S == 0 ? 0.0 : std::min(1.0, 100.0 / static_cast<double>(DrawRange(settings.P1S)));
  HistogramTheory theory;
  // The order fixes the row numbers used by Regions below: row 0 is the 0 pulse, row 1 the A
  // pulse. The weights add up to 1.
  theory.Levels = {
      LevelLaw{.Weight = 1.0 - ones,
               .Law = DecisionValueOf(0, settings.MeanS, settings.StdS, samples)},
      LevelLaw{.Weight = ones,
               .Law = DecisionValueOf(settings.PulseValue, settings.MeanS, settings.StdS, samples)},
  };
  const double g1 = settings.G1S;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  theory.Thresholds = {g1};
  // An A pulse is wrong below the threshold, a 0 pulse from it upwards, so the two regions meet at
  // g1 and each takes its own level's row.
  theory.Regions = {{.Row = 1, .From = -kInfinity, .To = g1, .Kind = RegionKind::UpperPulseError},
                    {.Row = 0, .From = g1, .To = kInfinity, .Kind = RegionKind::LowerPulseError}};
  return theory;
}

RunExpectation OnOffReceiver::Expect(const ReceiverSettings& settings,
                                     const RunOutcome& outcome) const {
  RunExpectation expected;
  // Uses the pulses actually generated rather than the prior alone. An outcome without counts is
  // passed as default PulseCounts.
  expected.ErrorRatio = ExpectedOnOffErrorRatio(settings, outcome.Counts.value_or(PulseCounts{}));
  return expected;
}

CurvePlan OnOffReceiver::PlanCurve(const ReceiverSettings& page,
                                   const CurveOptions& options) const {
  CurvePlan plan = EmptyCurvePlan(options);
  // The threshold, expected error and simulation plan all come from the same point.Settings, so
  // the simulated points are comparable with the exact curve.
  for (const OnOffCurvePoint& point : OnOffCurve(page, options.Rule, options.SnrDb)) {
    plan.Add(point.SnrDb, point.Settings.G1S, point.ExpectedError,
             PlanCurvePoint(*this, point.Settings, options));
  }
  // OnOffCurve skips SNRs for which the rule finds no threshold. Under the Best rule with a prior
  // of 1, none of 12 requested SNRs gets a point and LeftOut is 12.
  plan.LeftOut = options.SnrDb.size() - plan.SnrDb.size();
  return plan;
}

ImportanceSampler OnOffReceiver::ImportanceSamplerAt(const ReceiverSettings& settings,
                                                     const SamplingTarget& target) const {
  // Settings and target are captured by value, so the sampler stays usable after the caller's
  // objects are gone. The seed is the only input left open, which lets one sampler be run again
  // with another seed.
  return [settings, target](std::uint64_t seed) {
    const ImportancePoint point =
        OnOffImportanceSampling(settings, target.RelativeError, target.MaxPulses, seed);
    return CurvePointEstimate{.Method = PointMethod::Importance,
                              .Pulses = point.Pulses,
                              .Error = ImportanceRatio(point),
                              .TargetMet = point.TargetMet};
  };
}

MonteCarloPoint OnOffReceiver::MonteCarloPointAt(const ReceiverSettings& settings,
                                                 std::int64_t pulses, std::int64_t errorLimit,
                                                 std::uint64_t seed) const {
  return OnOffMonteCarloPoint(settings, pulses, errorLimit, seed);
}

}  // namespace trelvane
