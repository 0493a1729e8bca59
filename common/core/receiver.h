// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/curve_plan.h"
#include "common/core/curve_point_estimate.h"
#include "common/core/decision_histogram.h"
#include "common/core/gaussian_tail_sampling.h"
#include "common/core/monte_carlo_point.h"
#include "common/core/pdf_grid.h"
#include "common/core/pulse_detection.h"
#include "common/core/receiver_settings.h"
#include "common/core/threshold_sweep.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace trelvane {

struct DrawnTrain;

// A point of the "System" page: pulses of amplitude Mean in noise of deviation Std, threshold G1
// and the priors P1 (of the pulse of amplitude Mean) and P2.
struct SystemPoint {
  double Mean = 0;
  double Std = 1;
  double G1 = 0;
  double P1 = 0.5;
  double P2 = 0.5;
};

// One quantity of the "System" page with its grid value (as the page shows it) and its exact
// continuous value. A missing value is one that does not exist (no single best threshold).
struct TheoryRow {
  std::optional<double> Grid;
  std::optional<double> Exact;
};

// The theory at a "System" page point: the quantities of the page in the order of the Theory
// page's table (the page's result labels, then the best threshold and Pe there), the grid's
// threshold sweep with its best threshold, and the exact Pe at the sweep's thresholds with the
// exact best threshold where one exists.
struct SystemTheory {
  std::vector<TheoryRow> Rows;
  ThresholdSweep GridSweep;
  std::vector<double> ExactPe;
  ThresholdPe GridBest;
  std::optional<ThresholdPe> ExactBest;
};

// What a generation or a "Simulate" run gives. Result is empty for a generation; each receiver
// fills what means something for it.
struct RunOutcome {
  DetectionResult Result;
  std::optional<int> SendAgainRequests;  // a receiver that sends again, after a run
  std::optional<PulseCounts> Counts;     // a receiver whose pulses follow a prior
  // A "Simulate" run's decision values per sent level, taken before any resend; none for a
  // generation, or when the settings give no finite range of values.
  std::optional<DecisionHistogram> Histogram;
};

// A part of one level's values that the receiver decides wrongly, or sends again: the values
// From < v < To (either end may be infinite) of the level of row Row (0 lower, 1 upper).
struct HistogramRegion {
  int Row = 0;
  double From = 0;
  double To = 0;
  RegionKind Kind = RegionKind::SendAgainZone;
};

// What a run's histogram is set against: the exact law of each level's decision values with the
// level's share of pulses (lower level first), the thresholds, and the error regions.
struct HistogramTheory {
  std::array<LevelLaw, 2> Levels;
  std::vector<double> Thresholds;
  std::vector<HistogramRegion> Regions;
};

// The exact expectation of a run for its own settings.
struct RunExpectation {
  double ErrorRatio = 0;                 // the expected MeanError
  std::optional<double> SendAgainRatio;  // a receiver that sends again
};

// The vertical range of the "Signal" chart: Bottom <= 0 < Top.
struct SignalRange {
  double Bottom = 0;
  double Top = 1;
};

// An importance-sampled point of a curve from its seed.
using ImportanceSampler = std::function<CurvePointEstimate(std::uint64_t seed)>;

// What differs between the exercises: how pulses are sent and decided. A receiver is a set of
// pure operations over the settings it is handed; it keeps no state, so one object serves any
// number of windows and threads.
class Receiver {
 public:
  virtual ~Receiver() = default;

  // Whether the "System" page's error probabilities weigh the priors, so that moving a prior
  // must analyse again.
  virtual bool WeighsPriors() const = 0;

  // The Theory page's numbers at a "System" page point. Precondition: point.Std > 0.
  virtual SystemTheory Theory(const SystemPoint& point) const = 0;

  // Generates a train for the settings (noise of MeanS and StdS) into `arrays`, reseeding the
  // program's generator once; with `drawing` the noise and the pulses are kept there for the
  // charts. Precondition: SampleCountFits(train.NumberOfSamples, train.PulseLength).
  virtual RunOutcome Generate(const ReceiverSettings& settings, TrainShape train,
                              TrainArrays arrays, DrawnTrain* drawing) const = 0;

  // The "Signal" chart's vertical range for a train of these settings.
  virtual SignalRange SignalChartRange(const ReceiverSettings& settings) const = 0;

  // A whole "Simulate" run: a generation without drawing and every pulse decided, in one pass
  // over memory; progress gets the gauge's percentage. Preconditions as for Generate, and
  // 1 <= settings.SamplesPerPulse <= train.PulseLength.
  virtual RunOutcome Simulate(const ReceiverSettings& settings, TrainShape train,
                              TrainArrays arrays, DecisionArrays decisions,
                              const ProgressCallback& progress) const = 0;

  // The exact law of a run's decision values at its settings, for its histogram.
  virtual HistogramTheory ExactHistogram(const ReceiverSettings& settings) const = 0;

  // The exact expectation of a run's outcome for the run's own settings.
  virtual RunExpectation Expect(const ReceiverSettings& settings,
                                const RunOutcome& outcome) const = 0;

  // Pe against SNR for the "Simulation" page's settings: at each SNR of the options the noise
  // deviation of that SNR, the threshold by the options' rule, the exact values and the
  // simulated point of the options' method, pulses and stops (PlanCurvePoint).
  virtual CurvePlan PlanCurve(const ReceiverSettings& page, const CurveOptions& options) const = 0;

  // Whether a pulse may be sent again, so that a simulated point has a send-again ratio.
  virtual bool SendsAgain() const = 0;

  // What estimates the error ratio (and send-again ratio) at the settings by importance sampling,
  // to the target's relative error within its pulses, from a seed: the same seed gives the same
  // point. It holds copies of what it needs, so it outlives the receiver.
  virtual ImportanceSampler ImportanceSamplerAt(const ReceiverSettings& settings,
                                                const SamplingTarget& target) const = 0;

  // One Monte-Carlo point deciding `pulses` pulses at the settings; errorLimit and seed as in
  // MonteCarloPoint.
  virtual MonteCarloPoint MonteCarloPointAt(const ReceiverSettings& settings, std::int64_t pulses,
                                            std::int64_t errorLimit, std::uint64_t seed) const = 0;
};

// The simulated point of a curve at `settings` by the options' method:
// - plain: MonteCarloPointAt of the options' pulses, stopped at the options' error stop or at the
//   errors that give the relative error stop (ErrorLimitForRelativeError), whichever comes first;
//   read by PlainPointEstimate;
// - importance sampling: one block that runs the receiver's ImportanceSamplerAt from a seed drawn
//   from the point's own stream, to the relative error stop within the options' pulses; without a
//   stop it draws all of them, and its point counts as having met the precision asked (none).
PlannedPoint PlanCurvePoint(const Receiver& receiver, const ReceiverSettings& settings,
                            const CurveOptions& options);

}  // namespace trelvane
