// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/finite_range.h"
#include "common/core/large_buffer.h"
#include "common/core/random_generator.h"
#include "common/core/stream_store.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace trelvane {

// One double per sample: the trains Signal and Received, and the noise a drawing keeps.
using SampleArray = LargeVector<double>;

// True when numberOfSamples splits into whole pulses (numberOfSamples % pulseLength == 0).
// A pulse length below 1 never fits.
inline bool SampleCountFits(int numberOfSamples, int pulseLength) {
  return pulseLength >= 1 && numberOfSamples % pulseLength == 0;
}

// Trains are built in blocks of whole pulses of at most this many samples (at least one pulse), so
// that a block's signal and noise are still in the first-level cache when received is formed.
inline constexpr std::size_t kTrainBlockSamples = 1024;
// The most pulses a block can hold (pulses of one sample).
inline constexpr std::size_t kTrainBlockPulses = kTrainBlockSamples;

// The length of a train: NumberOfSamples samples in pulses of PulseLength samples each.
struct TrainShape {
  int NumberOfSamples = 0;
  int PulseLength = 1;
};

// The arrays a generation fills: the clean train and the train received, one value per sample.
struct TrainArrays {
  SampleArray& Signal;
  SampleArray& Received;
};

// What a drawing keeps of the train it drew, for the charts to show after the window's Signal and
// Received have moved on to later runs: the noise, one double per sample, and the signal as one
// value per pulse (sample i of the signal is PulseValues[i / PulseLength]), with the FiniteRange of
// the signal, the noise and the received train taken while they were generated.
struct DrawnTrain {
  SampleArray Noise;
  SampleArray PulseValues;
  int PulseLength = 1;
  FiniteRange SignalRange;
  FiniteRange NoiseRange;
  FiniteRange ReceivedRange;
};

// A block of whole pulses, FirstPulse..EndPulse-1, complete but not yet stored into the train: its
// samples of signal and received from the block's first sample on, in the cache. A resend may
// still replace a received sample; the block is stored as it stands afterwards.
struct TrainBlock {
  int FirstPulse = 0;
  int EndPulse = 0;
  std::span<const double> Signal;
  std::span<double> Received;
};

// Called with every block, so that work on it can follow while it is in the cache. May be empty.
using PulseBlockDone = std::function<void(const TrainBlock& block)>;

// What a generation does besides filling Signal and Received.
struct TrainExtras {
  SampleArray* Noise = nullptr;  // keeps the noise, unless null
  DrawnTrain* Kept = nullptr;    // keeps the whole drawing, unless null (Noise is &Kept->Noise)
  PulseBlockDone BlockDone{};    // sees every block before it is stored, unless empty
};

// Builds a noisy pulse train as both projects do: reseed the program's generator, draw
// noise[i] = mean + deviation * z for i = 0, 1, ... (one deviate per sample, FillGauss), and choose
// the pulses' values in order: pulseValues(firstPulse, values) sets values[j] to the value of
// pulse firstPulse + j for a block of consecutive pulses (values.size() <= kTrainBlockPulses); it
// may draw uniform integers, a stream the noise does not share, so the train is the one that
// drawing all noise first and the pulses after would give. Every sample of pulse p
// (samples p * pulseLength .. p * pulseLength + pulseLength - 1) of signal gets the pulse's value,
// and received = signal + noise. The vectors are resized to NumberOfSamples, keeping their
// capacity. Unless null, extras.Noise keeps the noise. When extras.Kept is given the whole drawing
// is kept in it (extras.Noise then must be &extras.Kept->Noise): the pulses' values, resized to the
// pulse count, the pulse length and the three ranges. extras.BlockDone, unless empty, sees every
// block before it is stored. PulseLength must be >= 1; a last partial pulse, which callers exclude
// with SampleCountFits, is cut at the end of the train.
//
// A block is built in the cache and streamed into the arrays (StreamStore): each array is written
// once, without being read. Pulses longer than a block (lengths beyond any the page accepts) are
// built in place instead.
template <typename PulseValues>
void BuildNoisyPulseTrain(TrainShape train, double mean, double deviation, TrainArrays arrays,
                          const TrainExtras& extras, PulseValues&& pulseValues) {
  const int numberOfSamples = train.NumberOfSamples;
  const int pulseLength = train.PulseLength;
  SampleArray& signal = arrays.Signal;
  SampleArray& received = arrays.Received;
  SampleArray* const noise = extras.Noise;
  DrawnTrain* const kept = extras.Kept;
  const PulseBlockDone& blockDone = extras.BlockDone;
  Randomize();
  const auto count = static_cast<std::size_t>(std::max(numberOfSamples, 0));
  const auto length = static_cast<std::size_t>(pulseLength);
  signal.resize(count);
  received.resize(count);
  if (noise != nullptr) {
    noise->resize(count);
  }
  if (kept != nullptr) {
    kept->PulseValues.resize((count + length - 1) / length);
    kept->PulseLength = pulseLength;
    kept->SignalRange = kept->NoiseRange = kept->ReceivedRange = FiniteRange();
  }

  const std::size_t blockPulses = std::max<std::size_t>(1, kTrainBlockSamples / length);
  const bool inPlace = blockPulses * length > kTrainBlockSamples;
  std::array<double, kTrainBlockPulses> values;
  alignas(64) std::array<double, kTrainBlockSamples> noiseBlock;
  alignas(64) std::array<double, kTrainBlockSamples> signalBlock;
  alignas(64) std::array<double, kTrainBlockSamples> receivedBlock;
  // In place, the noise is drawn into its own array or, not kept, into received, where the signal
  // is then added to it.
  const std::span<double> noiseInPlace(noise != nullptr ? *noise : received);
  int firstPulse = 0;
  for (std::size_t blockStart = 0; blockStart < count;) {
    const std::size_t samples = std::min(blockPulses * length, count - blockStart);
    const std::size_t pulses = (samples + length - 1) / length;
    const auto place = [&](std::array<double, kTrainBlockSamples>& scratch,
                           std::span<double> array) {
      return inPlace ? array.subspan(blockStart, samples)
                     : std::span<double>(scratch).first(samples);
    };
    const std::span<double> blockNoise = place(noiseBlock, noiseInPlace);
    const std::span<double> blockSignal = place(signalBlock, signal);
    const std::span<double> blockReceived = place(receivedBlock, received);
    const std::span<const double> blockValues = std::span<const double>(values).first(pulses);
    FillGauss(blockNoise, mean, deviation);
    pulseValues(firstPulse, std::span<double>(values).first(pulses));
    for (std::size_t j = 0; j < pulses; ++j) {
      const std::size_t end = std::min((j + 1) * length, samples);
      std::fill(blockSignal.begin() + static_cast<std::ptrdiff_t>(j * length),
                blockSignal.begin() + static_cast<std::ptrdiff_t>(end), values[j]);
    }
    for (std::size_t i = 0; i < samples; ++i) blockReceived[i] = blockSignal[i] + blockNoise[i];
    if (kept != nullptr) {
      StreamCopy(kept->PulseValues.data() + firstPulse, blockValues);
      kept->SignalRange.Take(blockValues);
      kept->NoiseRange.Take(blockNoise);
      kept->ReceivedRange.Take(blockReceived);
    }
    const int endPulse = firstPulse + static_cast<int>(pulses);
    if (blockDone) {
      blockDone(TrainBlock{firstPulse, endPulse, blockSignal, blockReceived});
    }
    if (!inPlace) {
      StreamCopy(signal.data() + blockStart, blockSignal);
      StreamCopy(received.data() + blockStart, blockReceived);
      if (noise != nullptr) StreamCopy(noise->data() + blockStart, blockNoise);
    }
    firstPulse = endPulse;
    blockStart += samples;
  }
  StreamFence();
}

}  // namespace trelvane
