// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/pulse_detection.h"
#include "project_two/core/on_off_signals.h"

#include <cstdint>
#include <vector>

namespace trelvane {

// Decides every pulse of an on-off train against the single threshold G1S: PulseValue when the
// decision value v(p) >= G1S (equality included), otherwise 0. v(p) is the pulse's first received
// sample (SamplesPerPulse 1) or the mean of its first SamplesPerPulse samples. There are no
// resends, and the train's arrays are only read. Decisions (one per pulse) and Reconstructed (one
// per sample) are resized here. progress gets the gauge's percentage as described for
// ProgressReporter. Preconditions: SampleCountFits(Received.size(), pulseLength),
// Signal.size() == Received.size() and 1 <= SamplesPerPulse <= pulseLength.
DetectionResult DecideOnOff(const ReceiverSettings& settings, int pulseLength, TrainArrays train,
                            DecisionArrays decided, const ProgressCallback& progress);

struct OnOffOutcome {
  PulseCounts Counts;  // of the generated train, for the realised priors
  DetectionResult Result;
};

// A whole "Simulate" run, generation and detection, in one pass over memory: exactly
// CreateOnOffSignals(settings, train, arrays) followed by DecideOnOff(settings, train.PulseLength,
// arrays, decided, progress) - the same draws, arrays, counts, result and progress reports - but
// each block of pulses is decided while it is still in the cache. The noise is not kept.
// Preconditions: SampleCountFits(train.NumberOfSamples, train.PulseLength),
// 1 <= SamplesPerPulse <= train.PulseLength. Given a histogram (whose upper level is PulseValue),
// every pulse's decision value is counted in it.
OnOffOutcome SimulateOnOff(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                           DecisionArrays decided, const ProgressCallback& progress,
                           DecisionHistogram* histogram = nullptr);

}  // namespace trelvane
