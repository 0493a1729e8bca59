// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/receiver.h"

#include <algorithm>
#include <memory>

namespace trelvane {

PlannedPoint PlanCurvePoint(const Receiver& receiver, const ReceiverSettings& settings,
                            const CurveOptions& options) {
  if (options.Method == PointMethod::Importance) {
    const SamplingTarget target{.RelativeError = options.RelativeErrorStop.value_or(0.0),
                                .MaxPulses = options.PulsesPerPoint};
    // The block's worker writes the point before its block counts as decided; the run's owner
    // reads it only once the point is finished, which the run publishes after its last block.
    // The run counts the point as the one pulse of its one block, so that its progress goes by
    // points; the pulses the point drew are the estimate's.
    auto computed = std::make_shared<CurvePointEstimate>();
    MonteCarloPoint run{.DecideBlock =
                            [sample = receiver.ImportanceSamplerAt(settings, target), computed](
                                Xoshiro256PlusPlus& engine, std::int64_t, std::int64_t pulses) {
                              *computed = sample(engine());
                              return MonteCarloCounts{.Pulses = pulses};
                            },
                        .Pulses = 1};
    return {std::move(run), [computed, stops = options.RelativeErrorStop.has_value()](
                                const MonteCarloPointResult&) {
              CurvePointEstimate point = *computed;
              point.TargetMet = point.TargetMet || !stops;
              return point;
            }};
  }
  std::int64_t errorLimit = options.ErrorLimit;
  if (options.RelativeErrorStop) {
    const std::int64_t forPrecision = ErrorLimitForRelativeError(*options.RelativeErrorStop);
    errorLimit = errorLimit > 0 ? std::min(errorLimit, forPrecision) : forPrecision;
  }
  const bool sendAgain = receiver.SendsAgain();
  return {receiver.MonteCarloPointAt(settings, options.PulsesPerPoint, errorLimit, 0),
          [sendAgain](const MonteCarloPointResult& result) {
            return PlainPointEstimate(result, sendAgain);
          }};
}

}  // namespace trelvane
