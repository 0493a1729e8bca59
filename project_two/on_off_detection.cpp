/*
 * Decides an on-off train by handing DecideEveryPulse a rule with one threshold; the walk over the
 * pulses and the two output vectors are left to that helper.
 */
#include "on_off_detection.h"

namespace trelvane {

DetectionResult DecideOnOff(const std::vector<double>& signal, const std::vector<double>& received,
                            int pulseLength, int samplesPerPulse, int pulseValue, double g1s,
                            std::vector<std::int32_t>& decisions,
                            std::vector<std::int32_t>& reconstructed,
                            const ProgressCallback& progress) {
  return DecideEveryPulse(std::span<const double>(signal), std::span<const double>(received),
                          pulseLength, samplesPerPulse, decisions, reconstructed, progress,
                          [&](int, const double& value) -> std::int32_t {
                            // With g1s 2.5 a value of exactly 2.5 gives pulseValue; a NaN compares
                            // false and gives 0.
                            return value >= g1s ? pulseValue : 0;
                          });
}

}  // namespace trelvane
