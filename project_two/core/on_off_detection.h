#pragma once

#include <cstdint>
#include <vector>

#include "common/core/pulse_detection.h"
#include "project_two/core/on_off_signals.h"

namespace trelvane {

// Decides every pulse of an on-off train against the single threshold g1s: pulseValue when the
// decision value v(p) >= g1s (equality included), otherwise 0. v(p) is the pulse's first received
// sample (samplesPerPulse 1) or the mean of its first samplesPerPulse samples. There are no
// resends. decisions (one per pulse) and reconstructed (one per sample) are resized here. progress
// gets the gauge's percentage as described for ProgressReporter.
// Preconditions: SampleCountFits(received.size(), pulseLength), signal.size() == received.size()
// and 1 <= samplesPerPulse <= pulseLength.
DetectionResult DecideOnOff(const SampleArray& signal, const SampleArray& received, int pulseLength,
                            int samplesPerPulse, int pulseValue, double g1s,
                            DecisionArray& decisions, DecisionArray& reconstructed,
                            const ProgressCallback& progress);

struct OnOffOutcome {
  PulseCounts Counts;  // of the generated train, for the realised priors
  DetectionResult Result;
};

// A whole "Simulate" run, generation and detection, in one pass over memory: exactly
// CreateOnOffSignals(numberOfSamples, pulseLength, pulseValue, p1s, meanS, stdS, signal, received)
// followed by DecideOnOff(signal, received, pulseLength, samplesPerPulse, pulseValue, g1s,
// decisions, reconstructed, progress) - the same draws, arrays, counts, result and progress
// reports - but each block of pulses is decided while it is still in the cache. The noise is not
// kept. Preconditions: SampleCountFits(numberOfSamples, pulseLength),
// 1 <= samplesPerPulse <= pulseLength.
OnOffOutcome SimulateOnOff(int numberOfSamples, int pulseLength, int pulseValue, double p1s,
                           double meanS, double stdS, int samplesPerPulse, double g1s,
                           SampleArray& signal, SampleArray& received, DecisionArray& decisions,
                           DecisionArray& reconstructed, const ProgressCallback& progress);

}  // namespace trelvane
