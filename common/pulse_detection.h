#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "common/pulse_train.h"

namespace trelvane {

// Receives the progress gauge's percentage, 0..100. An empty callback reports nothing.
using ProgressCallback = std::function<void(int)>;

// Outcome of one detection run. MeanError = TotalErrors / PulseCount (0 when there are no pulses).
struct DetectionResult {
  int PulseCount = 0;
  int TotalErrors = 0;
  double MeanError = 0;
};

// Number of whole pulses in a train: numberOfSamples / pulseLength (pulseLength >= 1).
inline int PulseCountOf(int numberOfSamples, int pulseLength) {
  return numberOfSamples / pulseLength;
}

// The gauge's percentage once pulse p (from 0) of pulseCount has been decided:
// p / pulseCount * 100 in double, rounded to the nearest integer with ties to even.
int GaugeProgress(int p, int pulseCount);

// Reports the gauge's percentage after each decided pulse, but calls the callback only when the
// rounded percentage differs from the last one reported (the first report is 0), so a run reports
// at most 101 times. The percentage never falls as p grows, so the pulse at which it next changes
// is found once per report and the per-pulse cost is one comparison.
class ProgressReporter {
 public:
  // callback must outlive the reporter.
  ProgressReporter(int pulseCount, const ProgressCallback& callback);

  // Pulses must be passed in increasing order.
  void PulseDecided(int p) {
    if (p >= nextChange_) {
      Report(p);
    }
  }

 private:
  void Report(int p);

  int pulseCount_;
  const ProgressCallback& callback_;
  int lastReported_ = -1;
  int nextChange_;
};

// The decision value v(p) of every pulse, read in place. When samplesPerPulse is 1, v(p) is the
// pulse's first received sample, received[p * pulseLength], and a resend overwrites that sample.
// Otherwise v(p) is `PulseMeans`[p], the mean of the pulse's first samplesPerPulse received samples
// (summed in order into a double, then divided), built once here before any decision is made, and a
// resend overwrites the mean. samplesPerPulse is bounded to 1..pulseLength, so no pulse reads into
// the next one. Sample is double, or const double when the values are only read.
template <typename Sample>
class PulseDecisionValues {
 public:
  PulseDecisionValues(std::span<Sample> received, int pulseLength, int samplesPerPulse) {
    const int pulseCount = PulseCountOf(static_cast<int>(received.size()), pulseLength);
    const int averaged = std::clamp(samplesPerPulse, 1, pulseLength);
    if (averaged == 1) {
      first_ = received.data();
      stride_ = pulseLength;
      return;
    }
    pulseMeans_.resize(static_cast<std::size_t>(pulseCount));
    for (int p = 0; p < pulseCount; ++p) {
      const Sample* samples = received.data() + static_cast<std::ptrdiff_t>(p) * pulseLength;
      double sum = 0;
      for (int j = 0; j < averaged; ++j) {
        sum += samples[j];
      }
      pulseMeans_[static_cast<std::size_t>(p)] = sum / static_cast<double>(averaged);
    }
    first_ = pulseMeans_.data();
    stride_ = 1;
  }

  // Not copyable: first_ may point into pulseMeans_.
  PulseDecisionValues(const PulseDecisionValues&) = delete;
  PulseDecisionValues& operator=(const PulseDecisionValues&) = delete;

  // v(p), writable through a non-const Sample.
  Sample& operator[](int p) const { return first_[static_cast<std::ptrdiff_t>(p) * stride_]; }

  // `PulseMeans`: empty when one sample decides.
  std::span<const double> PulseMeans() const { return pulseMeans_; }

 private:
  std::vector<double> pulseMeans_;
  Sample* first_ = nullptr;
  std::ptrdiff_t stride_ = 1;
};

// Reconstructed[k] = decisions[k / pulseLength] for every sample k (reconstructed is resized to
// signal.size()); TotalErrors = (number of k with double(Reconstructed[k]) - signal[k] != 0) /
// pulseLength, which is the number of wrongly decided pulses since both are constant over a pulse;
// PulseCount = decisions.size(). signal.size() must be decisions.size() * pulseLength.
DetectionResult ReconstructAndCount(std::span<const std::int32_t> decisions,
                                    std::span<const double> signal, int pulseLength,
                                    std::vector<std::int32_t>& reconstructed);

// The detection loop both projects share. Sizes decisions to the pulse count and reconstructed to
// the sample count (keeping capacity), builds the decision values, then for p = 0, 1, ... in order
// sets decisions[p] = decide(p, v(p)) and reports progress, and finally reconstructs and counts the
// errors. decide receives v(p) as Sample&, so a resend can overwrite it. received.size() must be
// signal.size() and a whole number of pulses (SampleCountFits).
template <typename Sample, typename Decide>
DetectionResult DecideEveryPulse(std::span<const double> signal, std::span<Sample> received,
                                 int pulseLength, int samplesPerPulse,
                                 std::vector<std::int32_t>& decisions,
                                 std::vector<std::int32_t>& reconstructed,
                                 const ProgressCallback& progress, Decide&& decide) {
  assert(signal.size() == received.size());
  assert(SampleCountFits(static_cast<int>(received.size()), pulseLength));
  const int pulseCount = PulseCountOf(static_cast<int>(received.size()), pulseLength);
  decisions.resize(static_cast<std::size_t>(pulseCount));
  reconstructed.resize(received.size());

  const PulseDecisionValues<Sample> values(received, pulseLength, samplesPerPulse);
  ProgressReporter reporter(pulseCount, progress);
  for (int p = 0; p < pulseCount; ++p) {
    decisions[static_cast<std::size_t>(p)] = decide(p, values[p]);
    reporter.PulseDecided(p);
  }
  return ReconstructAndCount(decisions, signal, pulseLength, reconstructed);
}

}  // namespace trelvane
