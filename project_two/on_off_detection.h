#pragma once

#include <cstdint>
#include <vector>

#include "common/pulse_detection.h"

namespace trelvane {

// Decides every pulse of an on-off train against the single threshold g1s: pulseValue when the
// decision value v(p) >= g1s (equality included), otherwise 0. v(p) is the pulse's first received
// sample (samplesPerPulse 1) or the mean of its first samplesPerPulse samples. There are no resends.
// decisions (one per pulse) and reconstructed (one per sample) are resized here. progress gets the
// gauge's percentage as described for ProgressReporter.
// Preconditions: SampleCountFits(received.size(), pulseLength), signal.size() == received.size(),
// 1 <= samplesPerPulse <= pulseLength.
DetectionResult DecideOnOff(const std::vector<double>& signal, const std::vector<double>& received,
                            int pulseLength, int samplesPerPulse, int pulseValue, double g1s,
                            std::vector<std::int32_t>& decisions,
                            std::vector<std::int32_t>& reconstructed,
                            const ProgressCallback& progress);

}  // namespace trelvane
