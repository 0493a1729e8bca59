/*
 * Supplies the antipodal pulse values, + for even and - for odd pulses, to the shared builder of
 * noisy trains.
 */
#include "antipodal_signals.h"

#include "common/pulse_train.h"

namespace trelvane {

void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, std::vector<double>& signal,
                            std::vector<double>& received, std::vector<double>& noise) {
  // Negated as a double, so even the lowest int has a mirror value.
  const double positive = pulseValue;
  const double negative = -positive;
  BuildNoisyPulseTrain<PulseDraws::kNone>(numberOfSamples, pulseLength, mean, deviation, signal, received, noise,
                       [&](int p) { return p % 2 == 0 ? positive : negative; });
}

}  // namespace trelvane
