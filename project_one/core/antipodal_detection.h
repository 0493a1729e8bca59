#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/core/pulse_detection.h"

namespace trelvane {

struct AntipodalOutcome {
  DetectionResult Result;
  int SendAgainRequests = 0;
};

// `SendAgain` for pulse p: a fresh noisy copy of the pulse's first sample,
// r = signal[p * pulseLength] + RandomGauss(meanS, stdS) (a single sample also when several are
// averaged), is stored into decisionValue, the pulse's decision-value slot: that is
// received[p * pulseLength] when one sample decides, otherwise `PulseMeans`[p]. Returns the
// decision for pulse p: +pulseValue when r >= 0 (exactly 0 included), otherwise -pulseValue.
std::int32_t SendAgain(int p, std::span<const double> signal, int pulseLength, int pulseValue,
                       double meanS, double stdS, double& decisionValue);

// Decides every pulse of an antipodal train against +g1s and -g1s. With v(p) the pulse's first
// received sample (samplesPerPulse 1) or the mean of its first samplesPerPulse samples:
// v >= g1s gives +pulseValue; otherwise v <= -g1s gives -pulseValue; otherwise (inside the open
// send-again zone) the pulse is decided by SendAgain and counted as a request. With g1s <= 0 the
// zone is empty. decisions (one per pulse) and reconstructed (one per sample) are resized here;
// received changes only where SendAgain replaces a first sample. progress gets the gauge's
// percentage as described for ProgressReporter.
// Preconditions: SampleCountFits(received.size(), pulseLength), signal.size() == received.size()
// and 1 <= samplesPerPulse <= pulseLength.
AntipodalOutcome DecideAntipodal(const SampleArray& signal, SampleArray& received, int pulseLength,
                                 int samplesPerPulse, int pulseValue, double g1s, double meanS,
                                 double stdS, DecisionArray& decisions,
                                 DecisionArray& reconstructed, const ProgressCallback& progress);

// A whole "Simulate" run, generation and detection, in one pass over memory: each block of pulses
// is decided while it is still in the cache. It is exactly CreateAntipodalSignals(numberOfSamples,
// pulseLength, pulseValue, meanS, stdS, signal, received) followed by DecideAntipodal(signal,
// received, pulseLength, samplesPerPulse, pulseValue, g1s, meanS, stdS, decisions, reconstructed,
// progress) - the same draws, arrays, outcome and progress reports: a resend takes its deviate from
// the generator's single deviates, which the noise does not move, so it is the same deviate
// whether it is drawn right after its block or after the whole train. The noise is not kept.
// Preconditions: SampleCountFits(numberOfSamples, pulseLength) and
// 1 <= samplesPerPulse <= pulseLength.
AntipodalOutcome SimulateAntipodal(int numberOfSamples, int pulseLength, int pulseValue,
                                   double meanS, double stdS, int samplesPerPulse, double g1s,
                                   SampleArray& signal, SampleArray& received,
                                   DecisionArray& decisions, DecisionArray& reconstructed,
                                   const ProgressCallback& progress);

}  // namespace trelvane
