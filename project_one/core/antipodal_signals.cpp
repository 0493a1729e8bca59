#include "project_one/core/antipodal_signals.h"

#include <span>

namespace trelvane {
namespace {

void BuildAntipodalTrain(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                         SampleArray* noise, DrawnTrain* kept, const PulseBlockDone& blockDone) {
  const double positive = settings.PulseValue;
  BuildNoisyPulseTrain(
      train.NumberOfSamples, train.PulseLength, settings.MeanS, settings.StdS, arrays.Signal,
      arrays.Received, noise, kept,
      [&](int firstPulse, std::span<double> values) {
        for (std::size_t j = 0; j < values.size(); ++j) {
          const bool even = (static_cast<std::size_t>(firstPulse) + j) % 2 == 0;
          values[j] = even ? positive : -positive;
        }
      },
      blockDone);
}

}  // namespace

void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                            SampleArray& noise) {
  BuildAntipodalTrain(settings, train, arrays, &noise, nullptr, {});
}

void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                            DrawnTrain& drawn) {
  BuildAntipodalTrain(settings, train, arrays, &drawn.Noise, &drawn, {});
}

void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train,
                            TrainArrays arrays) {
  BuildAntipodalTrain(settings, train, arrays, nullptr, nullptr, {});
}

void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                            const PulseBlockDone& blockDone) {
  BuildAntipodalTrain(settings, train, arrays, nullptr, nullptr, blockDone);
}

}  // namespace trelvane
