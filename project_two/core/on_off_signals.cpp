#include "project_two/core/on_off_signals.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <span>

#include "common/core/random_generator.h"

namespace trelvane {

namespace {

PulseCounts BuildOnOffTrain(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                            SampleArray* noise, DrawnTrain* kept, const PulseBlockDone& blockDone) {
  const int numberOfSamples = train.NumberOfSamples;
  const int pulseLength = train.PulseLength;
  const double mean = settings.MeanS;
  const double deviation = settings.StdS;
  const double p1s = settings.P1S;
  SampleArray& signal = arrays.Signal;
  SampleArray& received = arrays.Received;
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
  const double on = settings.PulseValue;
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

PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays, SampleArray& noise) {
  return BuildOnOffTrain(settings, train, arrays, &noise, nullptr, {});
}

PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays, DrawnTrain& drawn) {
  return BuildOnOffTrain(settings, train, arrays, &drawn.Noise, &drawn, {});
}

PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays) {
  return BuildOnOffTrain(settings, train, arrays, nullptr, nullptr, {});
}

PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays, const PulseBlockDone& blockDone) {
  return BuildOnOffTrain(settings, train, arrays, nullptr, nullptr, blockDone);
}

}  // namespace trelvane
