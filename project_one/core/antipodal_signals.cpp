#include "project_one/core/antipodal_signals.h"

#include <span>

namespace trelvane {
namespace {

void BuildAntipodalTrain(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                         double deviation, std::vector<double>& signal,
                         std::vector<double>& received, std::vector<double>* noise,
                         const PulseBlockDone& blockDone) {
  const double positive = pulseValue;
  BuildNoisyPulseTrain<PulseDraws::kNone>(
      numberOfSamples, pulseLength, mean, deviation, signal, received, noise,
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
                            double deviation, std::vector<double>& signal,
                            std::vector<double>& received, std::vector<double>& noise) {
  BuildAntipodalTrain(numberOfSamples, pulseLength, pulseValue, mean, deviation, signal, received,
                      &noise, {});
}

void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, std::vector<double>& signal,
                            std::vector<double>& received) {
  BuildAntipodalTrain(numberOfSamples, pulseLength, pulseValue, mean, deviation, signal, received,
                      nullptr, {});
}

void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, std::vector<double>& signal,
                            std::vector<double>& received, const PulseBlockDone& blockDone) {
  BuildAntipodalTrain(numberOfSamples, pulseLength, pulseValue, mean, deviation, signal, received,
                      nullptr, blockDone);
}

}  // namespace trelvane
