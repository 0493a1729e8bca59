// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/core/on_off_detection.h"

#include <algorithm>

namespace trelvane {
namespace {

// pulseValue from g1s up, else 0. A product rather than a choice: the comparison is as good as
// random, and a branch on it would be mispredicted half the time.
std::int32_t OnOffDecision(double value, double g1s, int pulseValue) {
  // The comparison becomes 0 or 1: with g1s 2.5 and pulseValue 5, a value of 2.5 gives 1 * 5 = 5
  // and 2.4 gives 0. A value that is not a number compares false and gives 0.
  return static_cast<std::int32_t>(value >= g1s) * pulseValue;
}

}  // namespace

DetectionResult DecideOnOff(const ReceiverSettings& settings, int pulseLength, TrainArrays train,
                            DecisionArrays decided, const ProgressCallback& progress) {
  DetectionRun<const double> run(train.Received.size(), pulseLength, settings.SamplesPerPulse,
                                 decided, progress);
  return DecideEveryPulse(run, std::span<const double>(train.Signal),
                          std::span<const double>(train.Received), [&](int, const double& value) {
                            // The same rule as in SimulateOnOff, which keeps the two ways of
                            // deciding a train in agreement.
                            return OnOffDecision(value, settings.G1S, settings.PulseValue);
                          });
}

OnOffOutcome SimulateOnOff(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                           DecisionArrays decided, const ProgressCallback& progress,
                           DecisionHistogram* histogram) {
  // A negative count becomes 0 here; converted directly to an unsigned size it would turn into a
  // huge one.
  const auto count = static_cast<std::size_t>(std::max(train.NumberOfSamples, 0));
  const auto length = static_cast<std::size_t>(train.PulseLength);
  DetectionRun<const double> run(count, train.PulseLength, settings.SamplesPerPulse, decided,
                                 progress, histogram);
  OnOffOutcome outcome;
  outcome.Counts = CreateOnOffSignals(settings, train, arrays, [&](const TrainBlock& block) {
    // The block's decision values must exist before the loop reads them through run.Value.
    run.BuildValues(block.FirstPulse, block.EndPulse, block.Received, block.Signal);
    for (int p = block.FirstPulse; p < block.EndPulse; ++p) {
      // p counts pulses over the whole train, but block.Signal begins at the block's first pulse:
      // with FirstPulse 100, p 103 and length 8, the pulse starts at offset 24.
      const auto inBlock = static_cast<std::size_t>(p - block.FirstPulse);
      run.Decide(p, OnOffDecision(run.Value(p), settings.G1S, settings.PulseValue),
                 block.Signal.data() + inBlock * length);
      run.PulseDone(p);
    }
  });
  outcome.Result = run.Result();
  return outcome;
}

}  // namespace trelvane
