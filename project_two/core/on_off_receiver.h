// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/receiver.h"

namespace trelvane {

// Project #2's receiver: on-off pulses, A with the prior P1 and 0 with P2 = 1 - P1, decided A
// from the single threshold G1 up. The priors weigh the two kinds of error.
class OnOffReceiver final : public Receiver {
 public:
  bool WeighsPriors() const override { return true; }
  // Rows: Max Value, PE0 Error, PE1 Error, Pe, best G1 (the MAP threshold) and Pe there.
  SystemTheory Theory(const SystemPoint& point) const override;
  // Reports the pulses of each kind the generation drew.
  RunOutcome Generate(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                      DrawnTrain* drawing) const override;
  // From -1 to A + 1.
  SignalRange SignalChartRange(const ReceiverSettings& settings) const override;
  // Reports the pulses of each kind besides the result.
  RunOutcome Simulate(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                      DecisionArrays decisions, const ProgressCallback& progress) const override;
  // ExpectedOnOffErrorRatio for the run's realised mix of pulses.
  // 0 and A, A with the probability the generation draws it (100 / DrawRange(P1S), which
  // rounds P1S), wrong on the other side of G1.
  HistogramTheory ExactHistogram(const ReceiverSettings& settings) const override;
  RunExpectation Expect(const ReceiverSettings& settings, const RunOutcome& outcome) const override;
  // OnOffCurve: the expected error probability for the prior P1S at each SNR.
  CurvePlan PlanCurve(const ReceiverSettings& page, const CurveOptions& options) const override;
  bool SendsAgain() const override { return false; }
  // OnOffImportanceSampling.
  ImportanceSampler ImportanceSamplerAt(const ReceiverSettings& settings,
                                        const SamplingTarget& target) const override;
  MonteCarloPoint MonteCarloPointAt(const ReceiverSettings& settings, std::int64_t pulses,
                                    std::int64_t errorLimit, std::uint64_t seed) const override;
};

}  // namespace trelvane
