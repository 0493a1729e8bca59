// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/decision_histogram.h"
#include "common/core/pulse_train.h"
#include "common/core/stream_store.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace trelvane {

// One 32-bit integer per pulse (Decisions) or per sample (Reconstructed).
using DecisionArray = LargeVector<std::int32_t>;

// The arrays a decided run fills besides its train: one decision per pulse, and each sample's
// pulse's decision.
struct DecisionArrays {
  DecisionArray& Decisions;
  DecisionArray& Reconstructed;
};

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

// Pulses are decided in blocks of at most this many.
inline constexpr int kDecisionBlockPulses = static_cast<int>(kTrainBlockPulses);

// The decision value v(p) of every pulse, read in place. When samplesPerPulse is 1, v(p) is the
// pulse's first received sample, received[p * pulseLength], and a resend overwrites that sample.
// Otherwise v(p) is `PulseMeans`[p], the mean of the pulse's first samplesPerPulse received samples
// (summed in order into a double, then divided), and a resend overwrites the mean. Build makes the
// values of one block of pulses at a time: a run only ever reads the mean of the pulse it is
// deciding, so the means of the current block stand for the whole array and spare every run the
// allocation of PulseCount of them. samplesPerPulse is bounded to 1..pulseLength, so no pulse reads
// into the next one. Sample is double, or const double when the values are only read.
template <typename Sample>
class PulseDecisionValues {
 public:
  // `received` is the whole train, which Build(first, end) reads; it may be empty when every block
  // is given to Build.
  PulseDecisionValues(std::span<Sample> received, int pulseLength, int samplesPerPulse)
      : received_(received),
        pulseLength_(pulseLength),
        averaged_(std::clamp(samplesPerPulse, 1, pulseLength)) {}

  // Not copyable: first_ may point into pulseMeans_.
  PulseDecisionValues(const PulseDecisionValues&) = delete;
  PulseDecisionValues& operator=(const PulseDecisionValues&) = delete;

  // Builds v(p) for the block of pulses first..end-1 (at most kDecisionBlockPulses of them), whose
  // received samples must be final. The values of earlier blocks may be gone afterwards.
  void Build(int first, int end) {
    const auto length = static_cast<std::size_t>(pulseLength_);
    Build(first, end,
          received_.subspan(static_cast<std::size_t>(first) * length,
                            static_cast<std::size_t>(end - first) * length));
  }

  // The same from `block`, the received samples of the block's pulses from pulse first's first
  // sample on: a block of a train being built, before it is stored. A resend of one sample deciding
  // writes into `block`, which must outlive the use of these values.
  void Build(int first, int end, std::span<Sample> block) {
    assert(end - first <= kDecisionBlockPulses);
    base_ = first;
    if (averaged_ == 1) {
      first_ = block.data();
      stride_ = pulseLength_;
      return;
    }
    built_ = end - first;
    for (int p = first; p < end; ++p) {
      const Sample* samples = block.data() + static_cast<std::ptrdiff_t>(p - first) * pulseLength_;
      double sum = 0;
      for (int j = 0; j < averaged_; ++j) {
        sum += samples[j];
      }
      pulseMeans_[static_cast<std::size_t>(p - first)] = sum / static_cast<double>(averaged_);
    }
    first_ = pulseMeans_.data();
    stride_ = 1;
  }

  // v(p) of a pulse of the block last built, writable through a non-const Sample.
  Sample& operator[](int p) const {
    return first_[static_cast<std::ptrdiff_t>(p - base_) * stride_];
  }

  // How far apart the values of the block last built lie, in values.
  std::ptrdiff_t Stride() const { return stride_; }

  // `PulseMeans` of the block last built, from its first pulse on; empty when one sample decides.
  std::span<const double> PulseMeans() const {
    return std::span<const double>(pulseMeans_).first(static_cast<std::size_t>(built_));
  }

 private:
  std::span<Sample> received_;
  int pulseLength_;
  int averaged_;
  std::array<double, kDecisionBlockPulses> pulseMeans_;
  int base_ = 0;   // the first pulse of the block last built
  int built_ = 0;  // means in the block last built
  Sample* first_ = nullptr;
  std::ptrdiff_t stride_ = 1;
};

// Reconstruction of one pulse: sets its pulseLength samples of reconstructed to the decision and
// returns how many of them are wrong, that is have double(decision) - signal[k] != 0. The
// reconstruction is streamed (StreamStore): nothing reads it during the run.
inline int ReconstructPulse(std::int32_t decision, const double* signal,
                            std::int32_t* reconstructed, int pulseLength) {
  const double decided = decision;
  int wrong = 0;
  for (int j = 0; j < pulseLength; ++j) {
    StreamStore(reconstructed + j, decision);
    wrong += decided - signal[j] != 0.0 ? 1 : 0;
  }
  return wrong;
}

// The statistics of a run: TotalErrors = wrongSamples / pulseLength (integer division; it is the
// number of wrongly decided pulses, as signal and reconstruction are both constant over a pulse)
// and MeanError = TotalErrors / pulseCount (0 without pulses).
DetectionResult DetectionResultOf(int pulseCount, int wrongSamples, int pulseLength);

// What both projects' detection shares, for one run over a train of `samples` samples (a whole
// number of pulses, SampleCountFits): the decision values, the decisions, the reconstruction
// (Reconstructed[k] = decisions[k / pulseLength]) with its count of wrong samples, and the
// progress. Reconstructing a pulse as soon as it is decided gives the same arrays as a pass after
// all decisions, since a decision is final once made, and it saves a second pass over memory. The
// constructor sizes decisions to the pulse count and reconstructed to the sample count, keeping
// their capacity. Blocks of pulses are decided in order, each from its received samples and its
// signal, which may be a block of the train being built (TrainBlock) or part of a whole train.
// Given a histogram, the run counts every pulse's decision value in it as the value is built (see
// BuildValues), which costs no pass over the samples of its own.
template <typename Sample>
class DetectionRun {
 public:
  DetectionRun(std::size_t samples, int pulseLength, int samplesPerPulse, DecisionArrays decided,
               const ProgressCallback& progress, DecisionHistogram* histogram = nullptr)
      : pulseCount_(PulseCountOf(static_cast<int>(samples), pulseLength)),
        pulseLength_(pulseLength),
        values_(std::span<Sample>(), pulseLength, samplesPerPulse),
        reporter_(pulseCount_, progress),
        histogram_(histogram) {
    assert(SampleCountFits(static_cast<int>(samples), pulseLength));
    decided.Decisions.resize(static_cast<std::size_t>(pulseCount_));
    decided.Reconstructed.resize(samples);
    // Plain pointers, so that the rare progress call does not force the vectors to be re-read.
    decisions_ = decided.Decisions.data();
    reconstructed_ = decided.Reconstructed.data();
  }

  ~DetectionRun() { StreamFence(); }
  DetectionRun(const DetectionRun&) = delete;
  DetectionRun& operator=(const DetectionRun&) = delete;

  int PulseCount() const { return pulseCount_; }
  int PulseLength() const { return pulseLength_; }

  // Builds v(p) for the block of pulses first..end-1 (at most kDecisionBlockPulses) from their
  // received samples, `received` starting at pulse first's first sample; to be decided next.
  void BuildValues(int first, int end, std::span<Sample> received) {
    values_.Build(first, end, received);
  }

  // The same, and with a histogram each pulse's v(p) counted under its level, its first sample of
  // `signal` (the block's signal from pulse first's first sample on): the value as built, before
  // a resend can overwrite it.
  void BuildValues(int first, int end, std::span<Sample> received, std::span<const double> signal) {
    values_.Build(first, end, received);
    if (histogram_ == nullptr) return;
    histogram_->AddBlock(signal.data(), pulseLength_, &values_[first], values_.Stride(),
                         end - first);
  }

  // v(p) of a pulse of the block last built; a resend may overwrite it when Sample is double.
  Sample& Value(int p) const { return values_[p]; }

  // Records the decision of pulse p (once per pulse), reconstructs the pulse and counts its wrong
  // samples against its signal, pulseLength values from `signal` on.
  void Decide(int p, std::int32_t decision, const double* signal) {
    StreamStore(decisions_ + p, decision);
    const std::size_t first = static_cast<std::size_t>(p) * static_cast<std::size_t>(pulseLength_);
    wrongSamples_ += ReconstructPulse(decision, signal, reconstructed_ + first, pulseLength_);
  }

  // Reports the progress once pulse p has been handled; pulses in increasing order.
  void PulseDone(int p) { reporter_.PulseDecided(p); }

  // The statistics once every pulse is decided.
  DetectionResult Result() const {
    return DetectionResultOf(pulseCount_, wrongSamples_, pulseLength_);
  }

 private:
  int pulseCount_;
  int pulseLength_;
  PulseDecisionValues<Sample> values_;
  ProgressReporter reporter_;
  std::int32_t* decisions_ = nullptr;
  std::int32_t* reconstructed_ = nullptr;
  int wrongSamples_ = 0;
  DecisionHistogram* histogram_ = nullptr;
};

// The detection loop both projects share, over a train already in memory, for a run made for
// it (of received.size() samples): for p = 0, 1, ... in order decides the pulse with
// decide(p, v(p)), reconstructs it and reports progress, and returns the statistics. decide
// receives v(p) as Sample&, so a resend can overwrite it. signal and received must have the same
// size, a whole number of pulses (SampleCountFits).
template <typename Sample, typename Decide>
DetectionResult DecideEveryPulse(DetectionRun<Sample>& run, std::span<const double> signal,
                                 std::span<Sample> received, Decide&& decide) {
  assert(signal.size() == received.size());
  const int pulseCount = run.PulseCount();
  const auto length = static_cast<std::size_t>(run.PulseLength());
  for (int first = 0; first < pulseCount; first += kDecisionBlockPulses) {
    const int end = std::min(first + kDecisionBlockPulses, pulseCount);
    const auto firstSample = static_cast<std::size_t>(first) * length;
    run.BuildValues(first, end,
                    received.subspan(firstSample, static_cast<std::size_t>(end - first) * length));
    for (int p = first; p < end; ++p) {
      run.Decide(p, decide(p, run.Value(p)), signal.data() + static_cast<std::size_t>(p) * length);
      run.PulseDone(p);
    }
  }
  return run.Result();
}

}  // namespace trelvane
