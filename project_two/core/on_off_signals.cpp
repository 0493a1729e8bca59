// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/core/on_off_signals.h"

#include "common/core/random_generator.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <span>

namespace trelvane {

namespace {

PulseCounts BuildOnOffTrain(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                            const TrainExtras& extras) {
  const double mean = settings.MeanS;
  const double deviation = settings.StdS;
  PulseCounts counts;
  // Zero needs its own branch: 100 / 0 would be clamped by DrawRange to INT_MAX, which still
  // leaves a small chance of an on pulse, and it would consume random integers.
  if (settings.P1S == 0) {
    BuildNoisyPulseTrain(train, mean, deviation, arrays, extras,
                         [&](int, std::span<double> values) {
                           std::fill(values.begin(), values.end(), 0.0);
                           // The callback fills a whole block at a time, so the count grows by the
                           // block's size, not by one.
                           counts.Zeros += static_cast<int>(values.size());
                         });
    return counts;
  }
  const int range = DrawRange(settings.P1S);
  const double on = settings.PulseValue;
  BuildNoisyPulseTrain(train, mean, deviation, arrays, extras, [&](int, std::span<double> values) {
    // The buffer has room for kTrainBlockPulses draws, and only the first values.size() are filled
    // and read, so a shorter block takes no surplus numbers from the generator.
    std::array<int, kTrainBlockPulses> draws;
    const std::span<int> drawn = std::span<int>(draws).first(values.size());
    FillRandomInt(drawn, range);
    int ones = 0;
    for (std::size_t j = 0; j < values.size(); ++j) {
      // With P1S 0.3 the range is 333, and the draws 0 to 99 turn the pulse on: a probability of
      // 100 / 333, about 0.3003.
      const bool isOn = drawn[j] < 100;
      ones += isOn ? 1 : 0;
      values[j] = isOn ? on : 0.0;
    }
    // The counts are captured by reference and add up over the blocks; the zeros are whatever the
    // block's ones leave over.
    counts.Ones += ones;
    counts.Zeros += static_cast<int>(values.size()) - ones;
  });
  return counts;
}

}  // namespace

int DrawRange(double p1s) {
  const double range = std::nearbyint(100.0 / p1s);
  // Written as a negation so that a NaN also lands here. A range of 1 makes every draw 0, so every
  // pulse is on.
  if (!(range >= 1.0)) {
    return 1;
  }
  // Checked before the cast, because converting a double beyond int's range, infinity included, is
  // undefined.
  if (range >= static_cast<double>(INT_MAX)) {
    return INT_MAX;
  }
  return static_cast<int>(range);
}

PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays, SampleArray& noise) {
  return BuildOnOffTrain(settings, train, arrays, {.Noise = &noise});
}

PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays, DrawnTrain& drawn) {
  // The noise goes straight into the drawing's own array, and the same drawing is passed as Kept.
  return BuildOnOffTrain(settings, train, arrays, {.Noise = &drawn.Noise, .Kept = &drawn});
}

PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays) {
  return BuildOnOffTrain(settings, train, arrays, {});
}

PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays, const PulseBlockDone& blockDone) {
  return BuildOnOffTrain(settings, train, arrays, {.BlockDone = blockDone});
}

}  // namespace trelvane
