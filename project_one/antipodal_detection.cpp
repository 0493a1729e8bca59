/*
 * Decides each received pulse by two thresholds, +g1s and -g1s, and settles a value between them
 * by one noisy resent sample whose sign decides. DecideEveryPulse runs the loop and calls back for
 * each decision, while the outcome counts the requests.
 */
#include "antipodal_detection.h"

#include "common/random_generator.h"

namespace trelvane {

std::int32_t SendAgain(int p, std::span<const double> signal, int pulseLength, int pulseValue,
                       double meanS, double stdS, double& decisionValue) {
  const double noise = RandomGauss(meanS, stdS);
  const double resent =
      signal[static_cast<std::size_t>(p) * static_cast<std::size_t>(pulseLength)] + noise;
  decisionValue = resent;
  return resent >= 0 ? pulseValue : -pulseValue;
}

AntipodalOutcome DecideAntipodal(const std::vector<double>& signal, std::vector<double>& received,
                                 int pulseLength, int samplesPerPulse, int pulseValue, double g1s,
                                 double meanS, double stdS, std::vector<std::int32_t>& decisions,
                                 std::vector<std::int32_t>& reconstructed,
                                 const ProgressCallback& progress) {
  AntipodalOutcome outcome;
  const std::span<const double> clean(signal);
  outcome.Result = DecideEveryPulse(
      clean, std::span<double>(received), pulseLength, samplesPerPulse, decisions, reconstructed,
      progress, [&](int p, double& value) -> std::int32_t {
        if (value >= g1s) {
          return pulseValue;
        }
        if (value <= -g1s) {
          return -pulseValue;
        }
        ++outcome.SendAgainRequests;
        // `value` is passed by reference, so the resent sample replaces the first decision value.
        return SendAgain(p, clean, pulseLength, pulseValue, meanS, stdS, value);
      });
  return outcome;
}

}  // namespace trelvane
