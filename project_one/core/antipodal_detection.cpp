// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_one/core/antipodal_detection.h"

#include "common/core/random_generator.h"
#include "project_one/core/antipodal_signals.h"

#include <algorithm>
#include <optional>

namespace trelvane {
namespace {

// The decision made at once: +pulseValue from g1s up, -pulseValue from -g1s down, none inside the
// send-again zone between them.
std::optional<std::int32_t> DecisionAtOnce(double value, double g1s, int pulseValue) {
  // Testing the upper threshold first settles the overlap when g1s <= 0: with g1s = -2, a value of
  // -1 passes both tests and gives +pulseValue, while -3 passes only the second.
  if (value >= g1s) {
    return pulseValue;
  }
  if (value <= -g1s) {
    return -pulseValue;
  }
  return std::nullopt;
}

}  // namespace

std::int32_t SendAgain(const ReceiverSettings& settings, int p, std::span<const double> signal,
                       int pulseLength, double& decisionValue) {
  const double noise = RandomGauss(settings.MeanS, settings.StdS);
  // The copy starts from the clean sample, so the noise that put the pulse in the zone is not
  // reused. p counts pulses from the start of `signal`, which may be one block.
  const double resent =
      signal[static_cast<std::size_t>(p) * static_cast<std::size_t>(pulseLength)] + noise;
  decisionValue = resent;
  return resent >= 0 ? settings.PulseValue : -settings.PulseValue;
}

AntipodalOutcome DecideAntipodal(const ReceiverSettings& settings, int pulseLength,
                                 TrainArrays train, DecisionArrays decided,
                                 const ProgressCallback& progress) {
  AntipodalOutcome outcome;
  const std::span<const double> clean(train.Signal);
  DetectionRun<double> run(train.Received.size(), pulseLength, settings.SamplesPerPulse, decided,
                           progress);
  // `value` refers to the pulse's decision-value slot, so SendAgain's write through it replaces
  // the stored value.
  outcome.Result = DecideEveryPulse(
      run, clean, std::span<double>(train.Received), [&](int p, double& value) -> std::int32_t {
        if (const auto decision = DecisionAtOnce(value, settings.G1S, settings.PulseValue)) {
          return *decision;
        }
        ++outcome.SendAgainRequests;
        return SendAgain(settings, p, clean, pulseLength, value);
      });
  return outcome;
}

AntipodalOutcome SimulateAntipodal(const ReceiverSettings& settings, TrainShape train,
                                   TrainArrays arrays, DecisionArrays decided,
                                   const ProgressCallback& progress, DecisionHistogram* histogram) {
  const int pulseLength = train.PulseLength;
  // A negative count becomes 0 here; cast directly to std::size_t it would wrap to a huge size.
  const auto count = static_cast<std::size_t>(std::max(train.NumberOfSamples, 0));
  const auto length = static_cast<std::size_t>(pulseLength);
  DetectionRun<double> run(count, pulseLength, settings.SamplesPerPulse, decided, progress,
                           histogram);
  AntipodalOutcome outcome;
  CreateAntipodalSignals(settings, train, arrays, [&](const TrainBlock& block) {
    // The block's decision values must exist before the loop reads them, and are built before any
    // resend can overwrite one.
    run.BuildValues(block.FirstPulse, block.EndPulse, block.Received, block.Signal);
    for (int p = block.FirstPulse; p < block.EndPulse; ++p) {
      // p numbers pulses across the train, but block.Signal starts at the block's first pulse:
      // with FirstPulse 512, pulse 515 has inBlock 3 and, at 10 samples per pulse, starts at
      // sample 30.
      const int inBlock = p - block.FirstPulse;
      double& value = run.Value(p);
      std::int32_t decision = 0;
      if (const auto atOnce = DecisionAtOnce(value, settings.G1S, settings.PulseValue)) {
        decision = *atOnce;
      } else {
        ++outcome.SendAgainRequests;
        // Resends are drawn in pulse order, as in DecideAntipodal, so each pulse gets the same
        // deviate in both.
        decision = SendAgain(settings, inBlock, block.Signal, pulseLength, value);
      }
      // `run` takes the train-wide p, while the pointer is to the pulse's first clean sample
      // within the block.
      run.Decide(p, decision, block.Signal.data() + static_cast<std::size_t>(inBlock) * length);
      run.PulseDone(p);
    }
  });
  // Read only after CreateAntipodalSignals has returned, when the callback has decided the blocks.
  outcome.Result = run.Result();
  return outcome;
}

}  // namespace trelvane
