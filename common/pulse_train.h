#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "common/random_generator.h"

namespace trelvane {

// True when numberOfSamples splits into whole pulses (numberOfSamples % pulseLength == 0).
// A pulse length below 1 never fits.
inline bool SampleCountFits(int numberOfSamples, int pulseLength) {
  return pulseLength >= 1 && numberOfSamples % pulseLength == 0;
}

// Whether choosing a pulse's value draws from the program's generator.
enum class PulseDraws {
  kNone,        // the train is fixed; noise can be drawn block by block with the pulses
  kAfterNoise,  // every noise deviate must be drawn before the first pulse
};

// Builds a noisy pulse train in the order of random draws both projects share: reseed the program's
// generator, draw noise[i] = mean + deviation * z for i = 0, 1, ... (one deviate per sample), then
// ask pulseValueOf(p) for the value of pulse p = 0, 1, ... in order (it may draw more numbers only
// when draws is kAfterNoise), and set every sample of pulse p (samples p * pulseLength ..
// p * pulseLength + pulseLength - 1) of signal to that value and of received to value + noise. The
// three vectors are resized to numberOfSamples, keeping their capacity. pulseLength must be >= 1;
// a last partial pulse, which callers exclude with SampleCountFits, would be cut at the end.
template <PulseDraws draws, typename PulseValueOf>
void BuildNoisyPulseTrain(int numberOfSamples, int pulseLength, double mean, double deviation,
                          std::vector<double>& signal, std::vector<double>& received,
                          std::vector<double>& noise, PulseValueOf&& pulseValueOf) {
  Randomize();
  const auto count = static_cast<std::size_t>(std::max(numberOfSamples, 0));
  const auto length = static_cast<std::size_t>(pulseLength);
  signal.resize(count);
  received.resize(count);
  noise.resize(count);
  if constexpr (draws == PulseDraws::kAfterNoise) {
    FillGauss(noise, mean, deviation);
  }

  // Blocks of whole pulses small enough to stay in the first-level cache between the passes.
  constexpr std::size_t kBlockSamples = 1024;
  const std::size_t blockLength = std::max<std::size_t>(1, kBlockSamples / length) * length;
  int pulse = 0;
  for (std::size_t blockStart = 0; blockStart < count; blockStart += blockLength) {
    const std::size_t blockEnd = std::min(blockStart + blockLength, count);
    if constexpr (draws == PulseDraws::kNone) {
      FillGauss(std::span<double>(noise).subspan(blockStart, blockEnd - blockStart), mean,
                deviation);
    }
    for (std::size_t start = blockStart; start < blockEnd; start += length, ++pulse) {
      const double value = pulseValueOf(pulse);
      std::fill(signal.begin() + static_cast<std::ptrdiff_t>(start),
                signal.begin() + static_cast<std::ptrdiff_t>(std::min(start + length, blockEnd)),
                value);
    }
    for (std::size_t i = blockStart; i < blockEnd; ++i) {
      received[i] = signal[i] + noise[i];
    }
  }
}

}  // namespace trelvane
