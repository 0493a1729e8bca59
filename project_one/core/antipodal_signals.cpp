// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_one/core/antipodal_signals.h"

#include <span>

namespace trelvane {
namespace {

// The one body behind the four overloads, which differ only in the extras they pass. A change to
// the pulse pattern here therefore reaches them all alike.
void BuildAntipodalTrain(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                         const TrainExtras& extras) {
  const double positive = settings.PulseValue;
  BuildNoisyPulseTrain(train, settings.MeanS, settings.StdS, arrays, extras,
                       [&](int firstPulse, std::span<double> values) {
                         for (std::size_t j = 0; j < values.size(); ++j) {
                           // The sign follows the pulse's index in the whole train, not its place
                           // in this block. A block with firstPulse = 3 starts at -A and goes on
                           // with +A; using j alone would break the alternation at any block that
                           // starts on an odd pulse.
                           const bool even = (static_cast<std::size_t>(firstPulse) + j) % 2 == 0;
                           values[j] = even ? positive : -positive;
                         }
                       });
}

}  // namespace

void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                            SampleArray& noise) {
  BuildAntipodalTrain(settings, train, arrays, {.Noise = &noise});
}

void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                            DrawnTrain& drawn) {
  // Both extras point into the same drawing, so the caller must keep it alive for the call.
  BuildAntipodalTrain(settings, train, arrays, {.Noise = &drawn.Noise, .Kept = &drawn});
}

void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train,
                            TrainArrays arrays) {
  BuildAntipodalTrain(settings, train, arrays, {});
}

void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                            const PulseBlockDone& blockDone) {
  BuildAntipodalTrain(settings, train, arrays, {.BlockDone = blockDone});
}

}  // namespace trelvane
