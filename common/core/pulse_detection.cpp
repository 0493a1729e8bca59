// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/pulse_detection.h"

#include <climits>
#include <cmath>

namespace trelvane {

// Supplies the arithmetic for a run's progress gauge and its closing error figures, with each
// progress report scheduling the next one.
int GaugeProgress(int p, int pulseCount) {
  return static_cast<int>(
      std::nearbyint(static_cast<double>(p) / static_cast<double>(pulseCount) * 100.0));
}

// With an empty callback the threshold INT_MAX keeps Report from being reached, so the empty
// function is never called; otherwise 0 makes the first pulse report.
ProgressReporter::ProgressReporter(int pulseCount, const ProgressCallback& callback)
    : pulseCount_(pulseCount), callback_(callback), nextChange_(callback ? 0 : INT_MAX) {}

void ProgressReporter::Report(int p) {
  const int percent = GaugeProgress(p, pulseCount_);
  if (percent != lastReported_) {
    lastReported_ = percent;
    callback_(percent);
  }
  // The first later pulse with a higher percentage; pulseCount_ when there is none.
  int low = p + 1;
  // The binary search relies on the percentage never falling. With 200 pulses, after pulse 0,
  // pulse 1 gives 0.5, which rounds to 0, so the next change is at pulse 2.
  int high = pulseCount_;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (GaugeProgress(middle, pulseCount_) > percent) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  nextChange_ = low;
}

DetectionResult DetectionResultOf(int pulseCount, int wrongSamples, int pulseLength) {
  DetectionResult result;
  result.PulseCount = pulseCount;
  result.TotalErrors = wrongSamples / pulseLength;
  result.MeanError = pulseCount > 0
                         ? static_cast<double>(result.TotalErrors) / static_cast<double>(pulseCount)
                         : 0.0;
  return result;
}

}  // namespace trelvane
