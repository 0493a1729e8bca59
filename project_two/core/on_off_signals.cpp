#include "project_two/core/on_off_signals.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <span>

#include "common/core/random_generator.h"

namespace trelvane {

namespace {

PulseCounts BuildOnOffTrain(int numberOfSamples, int pulseLength, int pulseValue, double p1s,
                            double mean, double deviation, SampleArray& signal,
                            SampleArray& received, SampleArray* noise, DrawnTrain* kept,
                            const PulseBlockDone& blockDone) {
  PulseCounts counts;
  if (p1s == 0) {
    BuildNoisyPulseTrain(
        numberOfSamples, pulseLength, mean, deviation, signal, received, noise, kept,
        [&](int, std::span<double> values) {
          std::fill(values.begin(), values.end(), 0.0);
          counts.Zeros += static_cast<int>(values.size());
        },
        blockDone);
    return counts;
  }
  const int range = DrawRange(p1s);
  const double on = pulseValue;
  BuildNoisyPulseTrain(
      numberOfSamples, pulseLength, mean, deviation, signal, received, noise, kept,
      [&](int, std::span<double> values) {
        std::array<int, kTrainBlockPulses> draws;
        const std::span<int> drawn = std::span<int>(draws).first(values.size());
        FillRandomInt(drawn, range);
        int ones = 0;
        for (std::size_t j = 0; j < values.size(); ++j) {
          const bool isOn = drawn[j] < 100;
          ones += isOn ? 1 : 0;
          values[j] = isOn ? on : 0.0;
        }
        counts.Ones += ones;
        counts.Zeros += static_cast<int>(values.size()) - ones;
      },
      blockDone);
  return counts;
}

}  // namespace

int DrawRange(double p1s) {
  const double range = std::nearbyint(100.0 / p1s);
  if (!(range >= 1.0)) {
    return 1;
  }
  if (range >= static_cast<double>(INT_MAX)) {
    return INT_MAX;
  }
  return static_cast<int>(range);
}

PulseCounts CreateOnOffSignals(int numberOfSamples, int pulseLength, int pulseValue, double p1s,
                               double mean, double deviation, SampleArray& signal,
                               SampleArray& received, SampleArray& noise) {
  return BuildOnOffTrain(numberOfSamples, pulseLength, pulseValue, p1s, mean, deviation, signal,
                         received, &noise, nullptr, {});
}

PulseCounts CreateOnOffSignals(int numberOfSamples, int pulseLength, int pulseValue, double p1s,
                               double mean, double deviation, SampleArray& signal,
                               SampleArray& received, DrawnTrain& drawn) {
  return BuildOnOffTrain(numberOfSamples, pulseLength, pulseValue, p1s, mean, deviation, signal,
                         received, &drawn.Noise, &drawn, {});
}

PulseCounts CreateOnOffSignals(int numberOfSamples, int pulseLength, int pulseValue, double p1s,
                               double mean, double deviation, SampleArray& signal,
                               SampleArray& received) {
  return BuildOnOffTrain(numberOfSamples, pulseLength, pulseValue, p1s, mean, deviation, signal,
                         received, nullptr, nullptr, {});
}

PulseCounts CreateOnOffSignals(int numberOfSamples, int pulseLength, int pulseValue, double p1s,
                               double mean, double deviation, SampleArray& signal,
                               SampleArray& received, const PulseBlockDone& blockDone) {
  return BuildOnOffTrain(numberOfSamples, pulseLength, pulseValue, p1s, mean, deviation, signal,
                         received, nullptr, nullptr, blockDone);
}

}  // namespace trelvane
