// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_one/core/antipodal_receiver.h"

#include "project_one/core/antipodal_analysis.h"
#include "project_one/core/antipodal_curves.h"
#include "project_one/core/antipodal_detection.h"
#include "project_one/core/antipodal_importance.h"
#include "project_one/core/antipodal_monte_carlo.h"
#include "project_one/core/antipodal_signals.h"
#include "project_one/core/antipodal_theory.h"

#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace trelvane {

// Pairs each grid value with its exact counterpart, in the row order given in the header.
// point.Mean plays the part of A and point.Std has to be above 0, since the exact formulas divide
// by it. point.G1 affects only the first six rows; the sweeps and both best thresholds depend on
// Mean and Std alone.
SystemTheory AntipodalReceiver::Theory(const SystemPoint& point) const {
  // The grid's densities are large: on the heap, not on the user-interface thread's stack.
  const auto grid = std::make_unique<AntipodalAnalysis>();
  AnalyseAntipodal(point.Mean, point.Std, point.G1, *grid);
  const AntipodalTheory exact = ExactAntipodal(point.Mean, point.Std, point.G1);
  SystemTheory theory;
  theory.GridSweep = SweepAntipodal(point.Mean, point.Std);
  theory.GridBest = LowestOfSweep(theory.GridSweep.Values, theory.GridSweep.Thresholds);
  theory.ExactBest = BestAntipodalThreshold(point.Mean, point.Std);
  // Empty for a Mean of 0 or below, where no single G1 is best, so the last two rows then hold a
  // grid value without an exact one. With Mean 2 and Std 1, q = Q(2) = 0.02275 and the exact best
  // G1 is 1 / 4 * ln(0.97725 / 0.02275), about 0.94.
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
  // Only the values are kept, so a reader has to take their thresholds from GridSweep: both sweeps
  // must cover the same steps. Each step's threshold stands in for point.G1.
  theory.ExactPe =
      SweepThresholds(kAntipodalSweepFirstStep, kAntipodalSweepLastStep, [&](double threshold) {
        return ExactAntipodal(point.Mean, point.Std, threshold).Pe;
      }).Values;
  return theory;
}

// A null drawing selects the overload that never stores the noise; from the same generator state
// both branches give the same Signal and Received. The outcome is left at its defaults because no
// pulse is decided here.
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
  // One unit of margin beyond the pulses: A = 2 gives a range from -3 to 3.
  const double top = settings.PulseValue + 1.0;
  return {-top, top};
}

RunOutcome AntipodalReceiver::Simulate(const ReceiverSettings& settings, TrainShape train,
                                       TrainArrays arrays, DecisionArrays decisions,
                                       const ProgressCallback& progress) const {
  const double level = settings.PulseValue;
  std::optional<DecisionHistogram> histogram;
  // No bins means no histogram: the optional stays empty and the run gets a null pointer. The
  // levels go in as -A, then +A, the same order as Levels in ExactHistogram, so that row 0 is -A
  // in both.
  if (const HistogramEdges edges = HistogramEdgesFor(settings, -level, level); edges.Bins > 0) {
    histogram.emplace(edges, -level, level);
  }
  const AntipodalOutcome outcome = SimulateAntipodal(settings, train, arrays, decisions, progress,
                                                     histogram ? &*histogram : nullptr);
  RunOutcome run;
  // Moved only after the run has returned, because the run was handed a pointer into this
  // optional.
  run.Histogram = std::move(histogram);
  run.Result = outcome.Result;
  run.SendAgainRequests = outcome.SendAgainRequests;
  return run;
}

HistogramTheory AntipodalReceiver::ExactHistogram(const ReceiverSettings& settings) const {
  const double level = settings.PulseValue;
  const int samples = settings.SamplesPerPulse;
  HistogramTheory theory;
  // The regions below refer to these laws by position: Row 0 is -A and Row 1 is +A. The equal
  // weights hold for an even pulse count; a run of 5 pulses really has 3 of +A and 2 of -A, which
  // Expect takes into account.
  theory.Levels = {
      LevelLaw{.Weight = 0.5,
               .Law = DecisionValueOf(-level, settings.MeanS, settings.StdS, samples)},
      LevelLaw{.Weight = 0.5,
               .Law = DecisionValueOf(level, settings.MeanS, settings.StdS, samples)},
  };
  const double g1 = settings.G1S;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (g1 > 0) {
    // As on the "System" page: the send-again zone shaded under +A's density up to 0 and under
    // -A's above it.
    theory.Thresholds = {-g1, g1};
    // The outer regions are decisions that are wrong at once. The zone is split at 0 so that its
    // two parts do not overlap, and each part covers just half of its own pulse's zone. The shaded
    // areas therefore do not add up to the send-again ratio, which comes from Expect.
    theory.Regions = {
        {.Row = 1, .From = -kInfinity, .To = -g1, .Kind = RegionKind::UpperPulseError},
        {.Row = 1, .From = -g1, .To = 0, .Kind = RegionKind::SendAgainZone},
        {.Row = 0, .From = 0, .To = g1, .Kind = RegionKind::SendAgainZone},
        {.Row = 0, .From = g1, .To = kInfinity, .Kind = RegionKind::LowerPulseError}};
  } else {
    // No zone: v >= G1 is +A, anything lower -A.
    theory.Thresholds = {g1};
    // The two regions meet at G1 itself, also when it is negative: with G1 = -0.5 a value of -0.3
    // is decided +A and one of -0.7 is decided -A.
    theory.Regions = {{.Row = 1, .From = -kInfinity, .To = g1, .Kind = RegionKind::UpperPulseError},
                      {.Row = 0, .From = g1, .To = kInfinity, .Kind = RegionKind::LowerPulseError}};
  }
  return theory;
}

RunExpectation AntipodalReceiver::Expect(const ReceiverSettings& settings,
                                         const RunOutcome& outcome) const {
  // The count comes from the finished run, since an odd one holds an extra +A pulse and weighs the
  // two error probabilities unequally. A count of 0 gives 0 for both ratios.
  const AntipodalRunExpectation expected =
      ExpectedAntipodalRun(settings, outcome.Result.PulseCount);
  return {.ErrorRatio = expected.ErrorRatio, .SendAgainRatio = expected.SendAgainRatio};
}

CurvePlan AntipodalReceiver::PlanCurve(const ReceiverSettings& page,
                                       const CurveOptions& options) const {
  CurvePlan plan = EmptyCurvePlan(options);
  for (const AntipodalCurvePoint& point :
       AntipodalCurve(page, options.Rule, options.SnrDb, options.PulsesPerPoint)) {
    // The point's own settings are passed on, not the page's, so a run at this point uses the same
    // G1S as the expectation plotted beside it. The send-again ratio is appended in the same pass
    // to keep its index in step with the point.
    plan.Add(point.SnrDb, point.Settings.G1S, point.Expected.ErrorRatio,
             PlanCurvePoint(*this, point.Settings, options));
    plan.ExactSendAgain.push_back(point.Expected.SendAgainRatio);
  }
  // Taken after the loop, when the plan holds its final points: 12 requested ratios with 10 points
  // planned leave out 2.
  plan.LeftOut = options.SnrDb.size() - plan.SnrDb.size();
  return plan;
}

ImportanceSampler AntipodalReceiver::ImportanceSamplerAt(const ReceiverSettings& settings,
                                                         const SamplingTarget& target) const {
  // Settings and target are captured by value and the receiver is not captured, so the sampler
  // stays usable after the arguments and this object are gone. The seed is its only input per
  // call.
  return [settings, target](std::uint64_t seed) {
    const AntipodalImportancePoint point =
        AntipodalImportanceSampling(settings, target.RelativeError, target.MaxPulses, seed);
    const ImportancePoint sendAgain{
        .Estimate = point.SendAgainRatio,
        .StandardError = point.SendAgainStandardError,
        .Interval = NormalInterval95(point.SendAgainRatio, point.SendAgainStandardError)};
    // The pulse count and TargetMet come from the error estimate alone; the precision reached for
    // the send-again ratio does not affect whether the target counts as met.
    return CurvePointEstimate{.Method = PointMethod::Importance,
                              .Pulses = point.Error.Pulses,
                              .Error = ImportanceRatio(point.Error),
                              .SendAgain = ImportanceRatio(sendAgain),
                              .TargetMet = point.Error.TargetMet};
  };
}

MonteCarloPoint AntipodalReceiver::MonteCarloPointAt(const ReceiverSettings& settings,
                                                     std::int64_t pulses, std::int64_t errorLimit,
                                                     std::uint64_t seed) const {
  return AntipodalMonteCarloPoint(settings, pulses, errorLimit, seed);
}

}  // namespace trelvane
