// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/pulse_detection.h"
#include "common/core/receiver_settings.h"

#include <cstdint>
#include <span>
#include <vector>

namespace trelvane {

struct AntipodalOutcome {
  DetectionResult Result;
  int SendAgainRequests = 0;
};

// `SendAgain` for pulse p: a fresh noisy copy of the pulse's first sample,
// r = signal[p * pulseLength] + RandomGauss(MeanS, StdS) (a single sample also when several are
// averaged), is stored into decisionValue, the pulse's decision-value slot: that is
// Received[p * pulseLength] when one sample decides, otherwise `PulseMeans`[p]. Returns the
// decision for pulse p: +PulseValue when r >= 0 (exactly 0 included), otherwise -PulseValue.
std::int32_t SendAgain(const ReceiverSettings& settings, int p, std::span<const double> signal,
                       int pulseLength, double& decisionValue);

// Decides every pulse of an antipodal train against +G1S and -G1S. With v(p) the pulse's first
// received sample (SamplesPerPulse 1) or the mean of its first SamplesPerPulse samples:
// v >= G1S gives +PulseValue; otherwise v <= -G1S gives -PulseValue; otherwise (inside the open
// send-again zone) the pulse is decided by SendAgain and counted as a request. With G1S <= 0 the
// zone is empty. Decisions (one per pulse) and Reconstructed (one per sample) are resized here;
// Received changes only where SendAgain replaces a first sample. progress gets the gauge's
// percentage as described for ProgressReporter.
// Preconditions: SampleCountFits(Received.size(), pulseLength), Signal.size() == Received.size()
// and 1 <= SamplesPerPulse <= pulseLength.
AntipodalOutcome DecideAntipodal(const ReceiverSettings& settings, int pulseLength,
                                 TrainArrays train, DecisionArrays decided,
                                 const ProgressCallback& progress);

// A whole "Simulate" run, generation and detection, in one pass over memory: each block of pulses
// is decided while it is still in the cache. It is exactly CreateAntipodalSignals(settings, train,
// arrays) followed by DecideAntipodal(settings, train.PulseLength, arrays, decided, progress) -
// the same draws, arrays, outcome and progress reports: a resend takes its deviate from the
// generator's single deviates, which the noise does not move, so it is the same deviate whether
// it is drawn right after its block or after the whole train. The noise is not kept.
// Preconditions: SampleCountFits(train.NumberOfSamples, train.PulseLength) and
// 1 <= SamplesPerPulse <= train.PulseLength. Given a histogram (whose upper level is +PulseValue),
// every pulse's decision value is counted in it before any resend replaces it.
AntipodalOutcome SimulateAntipodal(const ReceiverSettings& settings, TrainShape train,
                                   TrainArrays arrays, DecisionArrays decided,
                                   const ProgressCallback& progress,
                                   DecisionHistogram* histogram = nullptr);

}  // namespace trelvane
