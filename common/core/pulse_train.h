#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "common/core/finite_range.h"
#include "common/core/large_buffer.h"
#include "common/core/random_generator.h"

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

// What a drawing keeps of the train it drew, for the charts to show after the window's Signal and
// Received have moved on to later runs: the noise, one double per sample, and the signal as one
// value per pulse (sample i of the signal is pulseValues[i / pulseLength]), with the FiniteRange of
// the signal, the noise and the received train taken while they were generated.
struct DrawnTrain {
  SampleArray noise;
  SampleArray pulseValues;
  int pulseLength = 1;
  FiniteRange signalRange;
  FiniteRange noiseRange;
  FiniteRange receivedRange;
};

// Called once a block of whole pulses, firstPulse..endPulse-1, is complete in signal and received,
// so that work on them can follow while they are still in the cache. May be empty.
using PulseBlockDone = std::function<void(int firstPulse, int endPulse)>;

// Builds a noisy pulse train as both projects do: reseed the program's generator, draw
// noise[i] = mean + deviation * z for i = 0, 1, ... (one deviate per sample, FillGauss), and choose
// the pulses' values in order: pulseValues(firstPulse, values) sets values[j] to the value of
// pulse firstPulse + j for a block of consecutive pulses (values.size() <= kTrainBlockPulses); it
// may draw uniform integers, a stream the noise does not share, so the train is the one that
// drawing all noise first and the pulses after would give. Every sample of pulse p
// (samples p * pulseLength .. p * pulseLength + pulseLength - 1) of signal gets the pulse's value,
// and received = signal + noise. The vectors are resized to numberOfSamples, keeping their
// capacity. Unless null, noise keeps the noise. When kept is given the whole drawing is kept in it
// (noise then must be &kept->noise): the pulses' values, resized to the pulse count, the pulse
// length and the three ranges. When no noise is kept it is drawn into received, which then
// receives the signal in place, so signal and received come out exactly the same while a whole
// array of writes is saved. blockDone, unless empty, follows every block. pulseLength must be >= 1;
// a last partial pulse, which callers exclude with SampleCountFits, is cut at the end of the train.
template <typename PulseValues>
void BuildNoisyPulseTrain(int numberOfSamples, int pulseLength, double mean, double deviation,
                          SampleArray& signal, SampleArray& received, SampleArray* noise,
                          DrawnTrain* kept, PulseValues&& pulseValues,
                          const PulseBlockDone& blockDone) {
  Randomize();
  const auto count = static_cast<std::size_t>(std::max(numberOfSamples, 0));
  const auto length = static_cast<std::size_t>(pulseLength);
  signal.resize(count);
  received.resize(count);
  if (noise != nullptr) {
    noise->resize(count);
  }
  if (kept != nullptr) {
    kept->pulseValues.resize((count + length - 1) / length);
    kept->pulseLength = pulseLength;
    kept->signalRange = kept->noiseRange = kept->receivedRange = FiniteRange();
  }
  const std::span<double> drawn(noise != nullptr ? *noise : received);

  const std::size_t blockPulses = std::max<std::size_t>(1, kTrainBlockSamples / length);
  std::array<double, kTrainBlockPulses> values;
  int firstPulse = 0;
  for (std::size_t blockStart = 0; blockStart < count;) {
    const std::size_t blockEnd = std::min(blockStart + blockPulses * length, count);
    const std::size_t pulses = (blockEnd - blockStart + length - 1) / length;
    FillGauss(drawn.subspan(blockStart, blockEnd - blockStart), mean, deviation);
    pulseValues(firstPulse, std::span<double>(values).first(pulses));
    for (std::size_t j = 0; j < pulses; ++j) {
      const std::size_t start = blockStart + j * length;
      std::fill(signal.begin() + static_cast<std::ptrdiff_t>(start),
                signal.begin() + static_cast<std::ptrdiff_t>(std::min(start + length, blockEnd)),
                values[j]);
    }
    for (std::size_t i = blockStart; i < blockEnd; ++i) {
      received[i] = signal[i] + drawn[i];
    }
    if (kept != nullptr) {
      // While the block is in the cache.
      const std::span<const double> blockValues = std::span<const double>(values).first(pulses);
      std::copy(blockValues.begin(), blockValues.end(), kept->pulseValues.begin() + firstPulse);
      kept->signalRange.Take(blockValues);
      kept->noiseRange.Take(drawn.subspan(blockStart, blockEnd - blockStart));
      kept->receivedRange.Take(
          std::span<const double>(received).subspan(blockStart, blockEnd - blockStart));
    }
    const int endPulse = firstPulse + static_cast<int>(pulses);
    if (blockDone) {
      blockDone(firstPulse, endPulse);
    }
    firstPulse = endPulse;
    blockStart = blockEnd;
  }
}

}  // namespace trelvane
