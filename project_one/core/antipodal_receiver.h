// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/receiver.h"

namespace trelvane {

// Project #1's receiver: antipodal pulses +A and -A in turn, decided against the symmetric
// thresholds +G1 and -G1, with a send-again request for a value between them that one fresh
// sample then decides by its sign. The priors play no part.
class AntipodalReceiver final : public Receiver {
 public:
  bool WeighsPriors() const override { return false; }
  // Rows: Max Value, Overlaped Area, PQ1 Error, P(A) Error, P(K) Error, Pe, best G1 and Pe there.
  SystemTheory Theory(const SystemPoint& point) const override;
  RunOutcome Generate(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                      DrawnTrain* drawing) const override;
  // From -(A + 1) to A + 1.
  SignalRange SignalChartRange(const ReceiverSettings& settings) const override;
  // Counts the send-again requests besides the result.
  RunOutcome Simulate(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                      DecisionArrays decisions, const ProgressCallback& progress) const override;
  // ExpectedAntipodalRun for the run's pulse count: the error and the send-again ratio.
  // -A and +A, each half of the pulses (they alternate), wrong beyond +-G1 and sent again
  // between them as the "System" page shades them.
  HistogramTheory ExactHistogram(const ReceiverSettings& settings) const override;
  RunExpectation Expect(const ReceiverSettings& settings, const RunOutcome& outcome) const override;
  // AntipodalCurve: the expectation of a run of the options' pulses per point, with the
  // send-again ratio.
  CurvePlan PlanCurve(const ReceiverSettings& page, const CurveOptions& options) const override;
  bool SendsAgain() const override { return true; }
  // AntipodalImportanceSampling, with its send-again ratio.
  ImportanceSampler ImportanceSamplerAt(const ReceiverSettings& settings,
                                        const SamplingTarget& target) const override;
  MonteCarloPoint MonteCarloPointAt(const ReceiverSettings& settings, std::int64_t pulses,
                                    std::int64_t errorLimit, std::uint64_t seed) const override;
};

}  // namespace trelvane
