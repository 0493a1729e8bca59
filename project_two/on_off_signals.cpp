/*
 * Builds a noisy train of on and off pulses and counts each kind. CreateOnOffSignals turns the
 * prior into an integer range through DrawRange, then gives BuildNoisyPulseTrain a callback that
 * returns one pulse's value per call and updates the counts as it goes.
 */
#include "on_off_signals.h"

#include <climits>
#include <cmath>

#include "common/pulse_train.h"
#include "common/random_generator.h"

namespace trelvane {

int DrawRange(double p1s) {
  const double range = std::nearbyint(100.0 / p1s);
  // The negated test also catches NaN; with a range of 1 each draw is 0 and each pulse is on.
  if (!(range >= 1.0)) {
    return 1;
  }
  if (range >= static_cast<double>(INT_MAX)) {
    return INT_MAX;
  }
  return static_cast<int>(range);
}

PulseCounts CreateOnOffSignals(int numberOfSamples, int pulseLength, int pulseValue, double p1s,
                               double mean, double deviation, std::vector<double>& signal,
                               std::vector<double>& received, std::vector<double>& noise) {
  PulseCounts counts;
  const double on = pulseValue;
  // An exact 0 bypasses DrawRange, whose clamped range would still allow an on pulse, and draws no
  // integers.
  if (p1s == 0) {
    BuildNoisyPulseTrain<PulseDraws::kAfterNoise>(numberOfSamples, pulseLength, mean, deviation, signal, received, noise,
                         [&](int) {
                           ++counts.Zeros;
                           return 0.0;
                         });
    return counts;
  }
  const int range = DrawRange(p1s);
  BuildNoisyPulseTrain<PulseDraws::kAfterNoise>(numberOfSamples, pulseLength, mean, deviation, signal, received, noise,
                       [&](int) {
                         // For p1s 0.5 the range is 200, so 100 of the 200 equally likely draws
                         // turn the pulse on.
                         if (RandomInt(range) < 100) {
                           ++counts.Ones;
                           return on;
                         }
                         ++counts.Zeros;
                         return 0.0;
                       });
  return counts;
}

}  // namespace trelvane
