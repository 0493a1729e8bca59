#include "project_one/core/antipodal_signals.h"

#include <span>

namespace trelvane {
namespace {

void BuildAntipodalTrain(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                         double deviation, SampleArray& signal, SampleArray& received,
                         SampleArray* noise, DrawnTrain* kept, const PulseBlockDone& blockDone) {
  const double positive = pulseValue;
  BuildNoisyPulseTrain(
      numberOfSamples, pulseLength, mean, deviation, signal, received, noise, kept,
      [&](int firstPulse, std::span<double> values) {
        for (std::size_t j = 0; j < values.size(); ++j) {
          const bool even = (static_cast<std::size_t>(firstPulse) + j) % 2 == 0;
          values[j] = even ? positive : -positive;
        }
      },
      blockDone);
}

}  // namespace

void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, SampleArray& signal, SampleArray& received,
                            SampleArray& noise) {
  BuildAntipodalTrain(numberOfSamples, pulseLength, pulseValue, mean, deviation, signal, received,
                      &noise, nullptr, {});
}

void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, SampleArray& signal, SampleArray& received,
                            DrawnTrain& drawn) {
  BuildAntipodalTrain(numberOfSamples, pulseLength, pulseValue, mean, deviation, signal, received,
                      &drawn.Noise, &drawn, {});
}

void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, SampleArray& signal, SampleArray& received) {
  BuildAntipodalTrain(numberOfSamples, pulseLength, pulseValue, mean, deviation, signal, received,
                      nullptr, nullptr, {});
}

void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, SampleArray& signal, SampleArray& received,
                            const PulseBlockDone& blockDone) {
  BuildAntipodalTrain(numberOfSamples, pulseLength, pulseValue, mean, deviation, signal, received,
                      nullptr, nullptr, blockDone);
}

}  // namespace trelvane
